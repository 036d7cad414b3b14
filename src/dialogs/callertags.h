#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Caller tags: a dialog opened by several windows is told who called it by
// the text of its hidden label lblMemory, and writes its result straight
// into fields of that window's start-up instance. The tag texts are the
// contract; each target window registers, for every tag it answers to, what
// to fill. A tag nobody has registered yet is unknown to the dialog, so a
// dialog never needs to include the windows it serves.
namespace callertags {

// Targets by tag, each tied to the object that answers it: once that object
// is destroyed its tags are unknown again. Only the tags the dialog knows
// can be registered; registering a tag again replaces the earlier target.
template <class Target>
class Registry {
public:
    explicit Registry(QStringList known) : m_known(std::move(known)) {}

    // False when the tag is not one of the dialog's tags or owner is null.
    bool add(const QString &tag, QObject *owner, Target target) {
        if (!owner || !m_known.contains(tag))
            return false;
        std::erase_if(m_entries, [&](const Entry &e) { return e.tag == tag || !e.owner; });
        m_entries.push_back({tag, owner, std::move(target)});
        return true;
    }

    // The target of a tag, compared exactly (case and blanks included).
    std::optional<Target> find(const QString &tag) const {
        for (const Entry &e : m_entries)
            if (e.owner && e.tag == tag)
                return e.target;
        return std::nullopt;
    }

    const QStringList &known() const { return m_known; }

private:
    struct Entry {
        QString tag;
        QPointer<QObject> owner;
        Target target;
    };
    QStringList m_known;
    std::vector<Entry> m_entries;
};

// Date picker: receives the chosen date as "dd/mm/yyyy".
using DateTarget = std::function<void(const QString &dateText)>;
Registry<DateTarget> &dates();
// Shorthand for the usual target, a date edit box (it owns the entry).
bool addDateField(const QString &tag, QLineEdit *field);

// Attachments dialog: the three path-and-description pairs of a window.
struct Attachment {
    QString path;
    QString description;
};
using Attachments = std::array<Attachment, 3>;
struct AttachmentTarget {
    std::function<Attachments()> read;
    std::function<void(const Attachments &)> write;
};
Registry<AttachmentTarget> &attachments();
// Shorthand for the usual target: the window's hidden labels lblFile01..03
// and lblDesc01..03; the window owns the entry.
bool addAttachmentLabels(const QString &tag, QWidget *window, const std::array<QLabel *, 3> &files,
                         const std::array<QLabel *, 3> &descriptions);

}  // namespace callertags
