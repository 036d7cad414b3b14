#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

// The program's pictures, drawn in code: banners, area pictures, word
// buttons and small icons. Nothing is taken from elsewhere.
namespace art {

enum class Area {
    Iscritti,
    Tessere,
    Abbonamenti,
    Ingressi,
    Scadenze,
    Istruttori,
    Corsi,
    Allenamenti,
    Preventivi,
    Ricevute
};
enum class Icon {
    Info,
    Help,
    Copyright,
    Exit,
    Padlock,
    Key,
    Pdf,
    Envelope,
    Globe,
    Calendar,
    Search,
    Print,
    Save,
    New,
    Sheet,
    Attach
};

inline const QColor blue{0x1F, 0x5F, 0xA8};
inline const QColor orange{0xE8, 0x7A, 0x1E};
inline const QColor crimson{0xDC, 0x14, 0x3C};
inline const QColor darkBlue{0x00, 0x00, 0x8B};
inline const QColor linkPressed{0xFF, 0xA5, 0x00};

// The colours of the windows' frames, panels, bars and focus highlights.
namespace palette {
inline const QColor windowTop{0xBF, 0xD8, 0xEF};  // gradient top of the archive windows and dialogs
inline const QColor menuTop{0x7C, 0x98, 0xAE};    // gradient top of the start menu and year menus
inline const QColor panel{0xF4, 0xF8, 0xFC};      // a section's background
inline const QColor panelBorder{0x99, 0xAA, 0xBB};
inline const QColor bar = blue;                    // section titles and the hint line
inline const QColor focus{0xFF, 0xFF, 0x66};       // the highlight behind the focused field
inline const QColor loginFocus{0xFF, 0xFF, 0x00};  // the same in the password windows
inline const QColor warningText{0xB0, 0x00, 0x00};

// Style sheets built from the colours above.
QString panelStyle(const QString &objectName, const QColor &background, int radius);
QString titleStyle();
QString hintLineStyle();
QString focusStyle();
}  // namespace palette

QPixmap areaPicture(Area area, QSize size);
// A rounded button bearing a word.
QPixmap wordButton(const QString &word, const QColor &colour, QSize size = {180, 36});
QPixmap icon(Icon icon, int size);
// The program's name on a banner.
QPixmap logoBanner(QSize size, const QString &subtitle = {});
// Title lettering ("Trivanta 3.0").
QPixmap title(QSize size, const QColor &colour = darkBlue);
// The bar with the maker's web address.
QPixmap webBar(QSize size, const QString &address);
QPixmap splash(QSize size);

// A text of a picture: its box, the font it is drawn in (already made as
// small as needed to show whole in the box) and the drawText flags.
struct PlacedText {
    QRectF box;
    QString text;
    QFont font;
    int flags;
};
// `font`, made smaller where needed, with which `text` fits `box` whole.
QFont fittingFont(QFont font, const QString &text, const QSizeF &box, int flags);
// Where the banner and the splash picture put their texts and their
// artwork (the emblem, the rings); the texts never reach the artwork.
QList<PlacedText> logoBannerTexts(QSize size, const QString &subtitle = {});
QRectF logoBannerEmblem(QSize size);
QList<PlacedText> splashTexts(QSize size);
QRectF splashRings(QSize size);

// The frame around a focused button or picture-button, inside `r`.
void focusFrame(QPainter &p, const QRectF &r, const QColor &colour);

// A window background: vertical gradient from `top` to white.
void setGradientBackground(QWidget *w, const QColor &top);

}  // namespace art
