// The alarm module: the deadlines window's sound played with Qt
// Multimedia. Built as a module beside the executable
// (libtrivanta_alarm.so) and loaded with the first sound; it uses nothing of
// the program but the inline interface of deadlines/alertsound.h.
#include "deadlines/alertsound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaAlert : public AlertSound {
public:
    void play(const QString &path) override {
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

}  // namespace

extern "C" Q_DECL_EXPORT AlertSound *trivantaAlertSound() { return new MediaAlert; }
