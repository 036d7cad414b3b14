// Places what an installation supplies beside the executable: the password
// store (only where none exists, so a rebuild never resets a password the
// user has changed) and the user guide "Guida.pdf", typeset from our text.
#include "app/passwordstore.h"
#include "installsettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

namespace {

// Escapes HTML special characters, so guide text is never read as markup.
QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// "# " title, "## " heading, "- " bullet, blank line between paragraphs.
QString guideHtml(const QString &source) {
    // The HTML is built line by line: consecutive plain lines are joined with blanks into one
    // justified paragraph, and consecutive bullet lines share one list.
    QString html = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'; font-size:10.5pt;\">");
    bool inList = false;
    QString para;
    // Emits the pending paragraph, if there is one, and clears it; it runs before every heading,
    // bullet and blank line so that text never runs into the next block.
    auto flushPara = [&] {
        if (!para.isEmpty())
            html += QStringLiteral("<p style=\"margin-bottom:6pt; text-align:justify;\">") + escaped(para) +
                    QStringLiteral("</p>");
        para.clear();
    };
    auto closeList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString &raw : source.split(QLatin1Char('\n'))) {
        // Lines are trimmed first, so indented markers are still recognised and a line of only
        // blanks ends a paragraph.
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flushPara();
            closeList();
        } else if (line.startsWith(QStringLiteral("## "))) {
            flushPara();
            closeList();
            html += QStringLiteral("<h2 style=\"color:#1F5FA8; font-size:14pt; margin-top:14pt;\">") +
                    escaped(line.mid(3)) + QStringLiteral("</h2>");
        } else if (line.startsWith(QStringLiteral("# "))) {
            flushPara();
            closeList();
            html += QStringLiteral("<h1 style=\"color:#00008B; font-size:22pt;\">") + escaped(line.mid(2)) +
                    QStringLiteral("</h1>");
        } else if (line.startsWith(QStringLiteral("- "))) {
            // A bullet ends any open paragraph but keeps an open list, so that consecutive bullets
            // share one <ul>.
            flushPara();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html += QStringLiteral("<li>") + escaped(line.mid(2)) + QStringLiteral("</li>");
        } else {
            // Plain text that follows bullets closes the list before it starts or extends a
            // paragraph.
            closeList();
            para += (para.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    // Closes whatever is still open when the text ends without a blank line.
    flushPara();
    closeList();
    return html + QStringLiteral("</body></html>");
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    // Exactly two arguments are required; wrong usage exits with 2, and any other failure exits
    // with 1.
    if (argc != 3) {
        QTextStream(stderr) << "usage: mkinstall PROGRAM_FOLDER GUIDE_SOURCE\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString store = folder + QStringLiteral("/unins000.dll");
    if (!QFile::exists(store)) {
        QSaveFile f(store);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves no partial store behind.
        if (!f.open(QIODevice::WriteOnly) || f.write(passwordstore::freshStore()) < 0 || !f.commit()) {
            QTextStream(stderr) << "cannot write " << store << "\n";
            return 1;
        }
    }

    QFile src(QString::fromLocal8Bit(argv[2]));
    if (!src.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << src.fileName() << "\n";
        return 1;
    }
    QString text = QString::fromUtf8(src.readAll());
    // Placeholders in the guide source are filled from the install settings before typesetting.
    text.replace(QStringLiteral("@FIRST_PASSWORD@"), QString::fromUtf8(install::firstPassword));
    text.replace(QStringLiteral("@WEB_ADDRESS@"), QString::fromUtf8(install::webAddress));
    text.replace(QStringLiteral("@SUPPORT_EMAIL@"), QString::fromUtf8(install::supportEmail));

    const QString pdf = folder + QStringLiteral("/Guida.pdf");
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Trivanta 3.0 - Guida all'utilizzo del software"));
    writer.setCreator(QStringLiteral("Trivanta 3.0"));
    QTextDocument doc;
    doc.setHtml(guideHtml(text));
    // Lay the text out on the printable area at the document's own 96 dpi,
    // so the fonts keep their point size whatever the writer's resolution.
    doc.setPageSize(QSizeF(writer.pageLayout().paintRectPixels(96).size()));
    doc.print(&writer);
    // QTextDocument::print returns nothing, so the existence of the PDF is the only check of
    // success.
    return QFile::exists(pdf) ? 0 : 1;
}
