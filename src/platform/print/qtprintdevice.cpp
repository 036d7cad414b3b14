// The print module: the printer, print dialog and preview window of Qt
// PrintSupport. Built as a module beside the executable
// (libtrivanta_print.so) and loaded with the first print or preview; it uses
// nothing of the program but the inline interface of platform/printdevice.h.
#include "platform/printdevice.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

using printdevice::Job;

// The printer set up for the report's paper; positions are taken from the
// paper's corner.
void prepare(QPrinter &printer, const Job &job) {
    printer.setDocName(job.name);
    printer.setFullPage(true);
    printer.setPageSize(job.pageSize);
    printer.setPageOrientation(job.orientation);
}

// The report fixes paper and orientation; the page-setup dialog is not
// offered at all.
void hidePaperActions(QPrintPreviewDialog &dialog) {
    const QStringList hidden{QCoreApplication::translate("QPrintPreviewDialog", "Page setup"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Landscape")};
    for (QAction *a : dialog.findChildren<QAction *>()) {
        if (hidden.contains(a->text())) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    }
}

QAction *actionNamed(QPrintPreviewDialog &dialog, const char *text) {
    const QString wanted = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction *a : dialog.findChildren<QAction *>())
        if (a->text() == wanted)
            return a;
    return nullptr;
}

// After a zoom the corner of the page on show is in view: a zoom keeps the
// middle of the view, which on a page with little on it may be blank.
void showPageCorner(QPrintPreviewWidget *preview, QGraphicsView *view) {
    const QList<QGraphicsItem *> pages = view->scene()->items(Qt::AscendingOrder);
    const int page = preview->currentPage();
    if (page < 1 || page > pages.size())
        return;
    const QPoint corner = view->mapFromScene(pages[page - 1]->sceneBoundingRect().topLeft());
    if (view->viewport()->rect().contains(corner))
        return;
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + corner.x());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + corner.y());
}

// The preview by keyboard: the page holds the focus and scrolls with the
// arrows and Page Up/Down wherever the focus is in the toolbar, Home and
// End go to the first and last page, Ctrl+plus and Ctrl+minus zoom, and Tab
// reaches every tool, left to right, then the page. It opens with the page
// as wide as the window, so its text can be read.
void keyboardReady(QPrintPreviewDialog &dialog) {
    auto *preview = dialog.findChild<QPrintPreviewWidget *>();
    auto *view = preview ? preview->findChild<QGraphicsView *>() : nullptr;
    auto *toolbar = dialog.findChild<QToolBar *>();
    if (!view || !toolbar)
        return;
    view->setFocusPolicy(Qt::StrongFocus);
    preview->setFocusProxy(view);
    if (QAction *fitWidth = actionNamed(dialog, "Fit width"))
        fitWidth->trigger();

    QList<QWidget *> stops;
    for (QWidget *w : toolbar->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QToolButton *>(w))
            button->setFocusPolicy(Qt::TabFocus);
        else if (!qobject_cast<QComboBox *>(w) &&
                 !(qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())))
            continue;
        if (w->isVisibleTo(&dialog))
            stops << w;
    }
    std::stable_sort(stops.begin(), stops.end(), [toolbar](const QWidget *a, const QWidget *b) {
        return a->mapTo(toolbar, QPoint(0, 0)).x() < b->mapTo(toolbar, QPoint(0, 0)).x();
    });
    stops << view;
    for (qsizetype i = 0; i + 1 < stops.size(); ++i)
        QWidget::setTabOrder(stops[i], stops[i + 1]);

    // Every zoom, from the buttons, the keys or the zoom box, runs after the
    // dialog's own handler.
    const auto afterZoom = [preview, view] { showPageCorner(preview, view); };
    const struct { const char *text, *keys; } zooms[] = {{"Zoom in", "Ctrl++"}, {"Zoom out", "Ctrl+-"}};
    for (const auto &z : zooms) {
        QAction *action = actionNamed(dialog, z.text);
        auto *button = action ? qobject_cast<QToolButton *>(toolbar->widgetForAction(action)) : nullptr;
        if (!button)
            continue;
        QObject::connect(button, &QToolButton::clicked, view, afterZoom);
        // The dialog zooms on the button's click, not on the action.
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(z.keys)), &dialog);
        QObject::connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    if (auto *zoom = toolbar->findChild<QComboBox *>()) {
        QObject::connect(zoom, &QComboBox::currentIndexChanged, view, afterZoom);
        if (zoom->lineEdit())
            QObject::connect(zoom->lineEdit(), &QLineEdit::editingFinished, view, afterZoom);
    }

    // Keys no control of the toolbar takes come up to the dialog.
    class PageKeys : public QObject {
    public:
        PageKeys(QPrintPreviewDialog &dialog, QGraphicsView *view)
            : QObject(&dialog), m_view(view), m_last(actionNamed(dialog, "Last page")) {}

    protected:
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() != QEvent::KeyPress)
                return false;
            auto *key = static_cast<QKeyEvent *>(e);
            if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier))
                return false;
            switch (key->key()) {
            case Qt::Key_Home:
                m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
                m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
                return true;
            case Qt::Key_End:
                if (m_last && m_last->isEnabled())
                    m_last->trigger();
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (key->modifiers() != Qt::NoModifier)
                    return false;
                QKeyEvent copy(QEvent::KeyPress, key->key(), Qt::NoModifier);
                return QCoreApplication::sendEvent(m_view, &copy);
            }
            return false;
        }

    private:
        QGraphicsView *m_view;
        QAction *m_last;
    };
    dialog.installEventFilter(new PageKeys(dialog, view));
    view->setFocus();
}

class QtPrintDevice : public printdevice::Device {
public:
    bool print(const Job &job, const printdevice::PrintOptions &options, QWidget *parent) override {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, job);
        printer.setCopyCount(qMax(1, options.copies));
        // Without a printer the dialog can only write a PDF: it offers the
        // one the program names.
        if (options.showDialog && QPrinterInfo::availablePrinterNames().isEmpty())
            printer.setOutputFileName(options.fallbackPdf);
        if (options.showDialog) {
            QPrintDialog dialog(&printer, parent);
            if (job.exec(&dialog) != QDialog::Accepted)
                return false;
        } else if (!printer.isValid()) {
            return false;
        }
        const int jobs = options.jobPerCopy ? qMax(1, printer.copyCount()) : 1;
        if (options.jobPerCopy)
            printer.setCopyCount(1);
        // Each render begins and ends a job of its own.
        for (int i = 0; i < jobs; ++i) {
            if (!job.render(&printer) || printer.printerState() == QPrinter::Error)
                return false;
        }
        return true;
    }

    void preview(const Job &job, const printdevice::PreviewOptions &options, QWidget *parent) override {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, job);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(options.title);
        if (options.geometry.isEmpty())
            dialog.resize(1000, 760);
        else
            dialog.setGeometry(options.geometry);
        hidePaperActions(dialog);
        keyboardReady(dialog);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&job](QPrinter *target) { job.render(target); });
        job.exec(&dialog);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT printdevice::Device *trivantaPrintDevice() { return new QtPrintDevice; }
