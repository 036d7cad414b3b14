#pragma once
#include "archive/lists/resultlist.h"
#include "platform/messages.h"
#include "platform/modal.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <functional>
#include <vector>

// The lines of a result list, shown by a QListView; a row's text is made
// only when the view asks for it.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(resultlist::Lines lines);
    const resultlist::Lines &lines() const { return m_lines; }
    void setItemLook(const QFont &font, QSize itemSize);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    resultlist::Lines m_lines;
    QFont m_font;
    QSize m_itemSize;
};

// Every search, status list and summary of the program: one fixed-width
// line per record in a monospaced list, find-next, print through the list
// report, and (searches and lists) a double-click that loads the line's
// record into the caller. A dialog class configures it in its constructor
// with setupList(); searches add their criteria with addCriterion().
//
// A list in a few lines (the cards to renew):
//
//   using M = rec::TSchedaIscritto;
//   Config c;
//   c.name = "frmSospesi";  c.caption = " Riepilogo ...";  c.printTitle = "Riepilogo ...";
//   c.kind = Kind::List;                   // built when shown, failures silent
//   c.sorted = true;                       // false: file order
//   c.layout = &M::layout();
//   c.file = [] { return archivefiles::masterFile(archivefiles::Iscritti); };
//   c.accept = [](const rec::View &r) { return r.is(M::field("Annullata"), rec::kNo); };
//   c.line = resultlist::LineFormat().field(M::field("Tesserato"), 30).text("  ").field(M::field("Note"));
//   c.recall = [](int position, const rec::Record &r) { ... };   // null: no recall
//   setupList(c);
//
// The pass reads the file in large blocks and looks at each record in
// place (rec::View): the criteria and accept test the stored bytes, the
// line is built once from them, and nothing else is decoded. accept may
// decode the few fields it needs (r.text(field)); keep it to those.
class ResultListDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind {
        Search,  // criteria page first; "Cerca" builds; a failure is reported
        List,    // result page only; built when shown; failures are silent
    };

    struct Config {
        QString name;        // object name, e.g. "frmTrovaAnagrafica"
        QString caption;     // window title
        QString printTitle;  // title of the list report
        Kind kind = Kind::List;
        bool sorted = true;  // false: file order
        const rec::Layout *layout = nullptr;
        std::function<QString()> file;  // full path, asked at every build and recall
        // Beyond the criteria; null: every record. A record it cannot
        // convert (date, number) is not accepted, and the list goes on.
        std::function<bool(const rec::View &)> accept;
        resultlist::LineFormat line;
        std::function<void(const rec::View &)> listed;  // after each listed record (totals)
        // accept only reads the record and what stays as it is while the
        // list is built: a large file may then be read on several threads.
        bool acceptOnlyReads = false;
        // Double-click: the whole record of the chosen line and its 1-based
        // number; null: a double-click does nothing (summaries).
        std::function<void(int position, const rec::Record &record)> recall;
        // How the criteria fold letters (some searches fold only A to Z).
        resultlist::Fold fold = resultlist::Fold::Letters;
        // "%1" is the number of lines; empty: no count label.
        QString countText;
        int itemWidth = 1600;
        qreal fontSize = 12;  // of the list's "Courier New" lines
        QString printCaption = QStringLiteral("Stampa");
        QString closeName = QStringLiteral("btnChiudi");
        QString closeCaption = QStringLiteral("Chiudi");
        msg::Kind emptyFindKind = msg::Kind::Plain;
        bool buildOnShow = true;  // lists; searches build on "Cerca"
        // Focus rectangles of the criteria: "effCampo01".. by row, or named
        // after their edit ("effCognome" for "txtCognome").
        bool rectanglesByEdit = false;
        QSize size{1000, 640};
    };

    explicit ResultListDialog(QWidget *owner = nullptr);

    // How a picker is opened by every caller: a new dialog of class T owned
    // by the caller, with the caller tag written in, shown modally and
    // destroyed.
    template <class T>
    static int pick(QWidget *owner, const QString &tag) {
        T dialog(owner);
        dialog.setTag(tag);
        return modal::exec(&dialog);
    }

    // Criteria page (searches only; null otherwise).
    QWidget *panAvvio = nullptr;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblAttendere = nullptr;
    // Shows tag().
    QLabel *lblMemory = nullptr;
    // The caller tag it was opened with.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }
    // Result page.
    QWidget *panContainer = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QLabel *lblTrovate = nullptr;  // when the dialog counts its lines
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    // The lines in the order shown, with their record numbers.
    const resultlist::Lines &entries() const { return m_model->lines(); }
    QStringList lines() const;
    // -1 when no line is selected.
    int selectedRow() const;
    void selectRow(int row);
    // The lower-cased text of the last find-next.
    const QString &findKey() const { return m_findKey; }
    // One pass over the file into the list; false on a file failure (a
    // search keeps no lines then, a list keeps the lines read so far).
    bool build();

public slots:
    virtual void FormShow();
    void FormClose();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    // All lines through the list report with the print title.
    virtual void btnStampaClick();
    void btnChiudiClick();

protected:
    // Builds the pages; call once from the dialog's constructor.
    void setupList(const Config &config);
    const Config &listConfig() const { return m_config; }
    // A criterion edit with its label and focus rectangle, looked for in
    // `field` (M::field("Tesserato")); Enter moves along the criteria in the
    // order added.
    QLineEdit *addCriterion(const char *name, const QString &label, int field);
    // Room above the find box for a dialog's own labels (summaries).
    QWidget *headerArea() const { return m_header; }
    void showResultPage();

    void done(int result) override;

private:
    QString m_tag;
    struct CriterionEdit {
        QLineEdit *edit;
        int field;
    };
    Config m_config;
    ResultListModel *m_model = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_criteria = nullptr;
    std::vector<CriterionEdit> m_criterionEdits;
    QString m_findKey;
};
