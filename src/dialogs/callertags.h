#pragma once
#include "dialogs/tags.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Caller tags at work: a dialog opened by several windows writes its result
// straight into fields of the window its tag names. Each target window
// registers, for every tag it answers to, what to fill; so a dialog never
// includes the windows it serves.
namespace callertags {

// A tag the dialog knows and the class of the window that answers it.
struct Known {
    QString tag;
    const char *window;
};

// The start-up instance of a window class, created on first use; false when
// the program has no such window (yet).
bool createWindow(const char *windowClass);
void reportRefused(const QString &dialog, const QString &tag, bool hasOwner);

// Targets by tag, each tied to the object that answers it: once that object
// is destroyed its tags are unknown again. Registering a tag again replaces
// the earlier target. Registering a tag the dialog does not know (or with no
// owner) is refused and reported (platform/wiring.h).
template <class Target>
class Registry {
public:
    Registry(QString dialog, std::vector<Known> known) : m_dialog(std::move(dialog)), m_known(std::move(known)) {}

    bool add(const QString &tag, QObject *owner, Target target) {
        if (!owner || !isKnown(tag)) {
            reportRefused(m_dialog, tag, owner != nullptr);
            return false;
        }
        std::erase_if(m_entries, [&](const Entry &e) { return e.tag == tag || !e.owner; });
        m_entries.push_back({tag, owner, std::move(target)});
        return true;
    }

    // The target of a tag, compared exactly (case and blanks included). A
    // known tag whose window does not exist yet is resolved through the
    // window table: the window is created, registers its tags, and answers.
    std::optional<Target> find(const QString &tag) const {
        if (auto t = registered(tag))
            return t;
        for (const Known &k : m_known)
            if (k.tag == tag && createWindow(k.window))
                return registered(tag);
        return std::nullopt;
    }

    QStringList known() const {
        QStringList out;
        for (const Known &k : m_known)
            out << k.tag;
        return out;
    }
    const std::vector<Known> &knownWindows() const { return m_known; }
    const QString &dialog() const { return m_dialog; }

private:
    struct Entry {
        QString tag;
        QPointer<QObject> owner;
        Target target;
    };
    bool isKnown(const QString &tag) const {
        return std::any_of(m_known.begin(), m_known.end(), [&](const Known &k) { return k.tag == tag; });
    }
    std::optional<Target> registered(const QString &tag) const {
        for (const Entry &e : m_entries)
            if (e.owner && e.tag == tag)
                return e.target;
        return std::nullopt;
    }

    QString m_dialog;
    std::vector<Known> m_known;
    std::vector<Entry> m_entries;
};

// Date picker: receives the chosen date as "dd/mm/yyyy".
using DateTarget = std::function<void(const QString &dateText)>;
Registry<DateTarget> &dates();
// Shorthand for the usual target, a date edit box (it owns the entry).
bool addDateField(const QString &tag, QLineEdit *field);

// Attachments dialog: the three path-and-description pairs of a window,
// which keeps them typed (ArchiveWindow::attachments()).
struct Attachment {
    QString path;
    QString description;
};
using Attachments = std::array<Attachment, 3>;
struct AttachmentTarget {
    std::function<Attachments()> read;
    std::function<void(const Attachments &)> write;
    // The characters a description's record field holds (0: no limit).
    int descriptionWidth = 0;
};
Registry<AttachmentTarget> &attachments();

}  // namespace callertags
