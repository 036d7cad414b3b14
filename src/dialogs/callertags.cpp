#include "callertags.h"

namespace callertags {

Registry<DateTarget> &dates() {
    static Registry<DateTarget> registry({
        QStringLiteral("iscritti_dataril"),
        QStringLiteral("iscritti_datascade"),
        QStringLiteral("iscritti_abbonamenti_inizio"),
        QStringLiteral("iscritti_abbonamenti_fine"),
        QStringLiteral("iscritti_ingressi_inizio"),
        QStringLiteral("iscritti_ingressi_fine"),
        QStringLiteral("iscritti_scadenze_inizio"),
        QStringLiteral("iscritti_scadenze_fine"),
        QStringLiteral("iscritti_corsi_inizio"),
        QStringLiteral("iscritti_corsi_fine"),
        QStringLiteral("iscritti_allenamenti_inizio"),
        QStringLiteral("iscritti_allenamenti_fine"),
        QStringLiteral("abbonamenti_data"),
        QStringLiteral("corsi_data"),
        QStringLiteral("corsi_datafine"),
        QStringLiteral("allenamenti_data"),
        QStringLiteral("allenamenti_datafine"),
    });
    return registry;
}

bool addDateField(const QString &tag, QLineEdit *field) {
    return dates().add(tag, field, [field](const QString &dateText) { field->setText(dateText); });
}

Registry<AttachmentTarget> &attachments() {
    static Registry<AttachmentTarget> registry({
        QStringLiteral("iscritti"),
        QStringLiteral("servizi"),
        QStringLiteral("istruttori"),
        QStringLiteral("corsi"),
        QStringLiteral("allenamenti"),
    });
    return registry;
}

bool addAttachmentLabels(const QString &tag, QWidget *window, const std::array<QLabel *, 3> &files,
                         const std::array<QLabel *, 3> &descriptions) {
    AttachmentTarget target;
    target.read = [files, descriptions] {
        Attachments a;
        for (int i = 0; i < 3; ++i)
            a[i] = {files[i]->text(), descriptions[i]->text()};
        return a;
    };
    target.write = [files, descriptions](const Attachments &a) {
        for (int i = 0; i < 3; ++i) {
            files[i]->setText(a[i].path);
            descriptions[i]->setText(a[i].description);
        }
    };
    return attachments().add(tag, window, std::move(target));
}

}  // namespace callertags
