#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The deadlines window's one sound: played once, without waiting for its
// end, only when its file can be read; anything that goes wrong (no file,
// an unreadable one, no sound device) means silence.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Starts `path` from its beginning, stopping what was playing.
    virtual void play(const QString &path) = 0;
    // Stops the sound if one is loaded.
    virtual void stop() = 0;

    // The player the program uses, made on first use; tests put a recorder
    // in its place. Answers the factory replaced.
    using Factory = std::function<std::unique_ptr<AlertSound>()>;
    static std::unique_ptr<AlertSound> make();
    static Factory setFactory(Factory factory);

    // The Qt Multimedia player is the module "trivanta_alarm"
    // (deadlines/alarm/), loaded with the first sound; its entry point is
    // an AlertSound *().
    static constexpr const char *kModule = "trivanta_alarm";
    static constexpr const char *kEntry = "trivantaAlertSound";
    using Entry = AlertSound *(*)();
};
