#include "alertsound.h"

#include "platform/modules.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The program's player: Qt Multimedia, in the alarm module, is loaded with
// the first sound that can be played, not before.
class ModuleAlert : public AlertSound {
public:
    void play(const QString &path) override {
        // A file that cannot be opened is silence, not an error report.
        QFile probe(path);
        if (!QFileInfo(path).isFile() || !probe.open(QIODevice::ReadOnly) || probe.size() == 0)
            return;
        probe.close();
        if (!m_player) {
            // Without the module the alarm is silent too.
            const auto entry = modules::resolve<Entry>(kModule, kEntry);
            if (!entry)
                return;
            m_player.reset(entry());
        }
        m_player->play(path);
    }
    void stop() override {
        if (m_player)
            m_player->stop();
    }

private:
    std::unique_ptr<AlertSound> m_player;
};

AlertSound::Factory &factory() {
    static AlertSound::Factory f;
    return f;
}

}  // namespace

std::unique_ptr<AlertSound> AlertSound::make() {
    if (factory())
        return factory()();
    return std::make_unique<ModuleAlert>();
}

AlertSound::Factory AlertSound::setFactory(Factory f) { return std::exchange(factory(), std::move(f)); }
