#include "alertsound.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaAlert : public AlertSound {
public:
    void play(const QString &path) override {
        // A file that cannot be opened is silence, not an error report.
        QFile probe(path);
        if (!QFileInfo(path).isFile() || !probe.open(QIODevice::ReadOnly) || probe.size() == 0)
            return;
        probe.close();
        if (!m_player) {
            m_player = std::make_unique<QMediaPlayer>();
            m_output = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_output.get());
            QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                             [this](QMediaPlayer::MediaStatus status) {
                                 if (status == QMediaPlayer::LoadedMedia && m_pending) {
                                     m_pending = false;
                                     m_player->play();
                                 }
                             });
            QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                             [this] { m_pending = false; });
        }
        m_player->stop();
        m_pending = true;
        const QUrl url = QUrl::fromLocalFile(path);
        if (m_player->source() == url && m_player->mediaStatus() == QMediaPlayer::LoadedMedia) {
            m_pending = false;
            m_player->play();
        } else {
            m_player->setSource(url);
        }
    }
    void stop() override {
        m_pending = false;
        if (m_player)
            m_player->stop();
    }

private:
    // The player goes before its output.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_pending = false;
};

AlertSound::Factory &factory() {
    static AlertSound::Factory f;
    return f;
}

}  // namespace

std::unique_ptr<AlertSound> AlertSound::make() {
    if (factory())
        return factory()();
    return std::make_unique<MediaAlert>();
}

AlertSound::Factory AlertSound::setFactory(Factory f) { return std::exchange(factory(), std::move(f)); }
