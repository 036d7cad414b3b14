#pragma once
#include <QString>

// A yearly archive window that a year menu opens on one year's file.
//
// The menu finds the window's start-up instance by class name, checks that
// it implements this interface, then, for a valid year:
//   1. calls openYear(year, filePath): an archive window hands both to
//      setArchiveFile(), so its state, the hidden lblFile and its year label
//      follow, and sets its own year boxes;
//   2. sets the window caption to its prefix followed by the year;
//   3. shows the window and hides itself. The window's own showing starts
//      it on an empty new record.
// A window is implemented like this:
//
//   class TfrmAbbonamenti : public ArchiveWindow, public YearTarget {
//       Q_OBJECT
//   public:
//       void openYear(const QString &year, const QString &filePath) override {
//           setArchiveFile(filePath, year);   // lblFile, lblAnnoRit (showsYear)
//           lblAnnoRic->setText(year);        // the editable expiry year
//       }
//   };
//
// Year labels by window: TfrmAbbonamenti lblAnnoRit and lblAnnoRic (the
// editable expiry-year box); TfrmIngressi lblAnnoRit; TfrmCorsi,
// TfrmAllenamenti and TfrmRicevute lblAnno; TfrmPreventivi none.
//
// `year` is always four ASCII digits and filePath is the program folder +
// year + the area's extension (".abb", ".ing", ".cor", ".all", ".pre",
// ".ric"). Nothing is opened or created: the window opens the file by that
// name for each operation.
class YearTarget {
public:
    virtual ~YearTarget() = default;
    virtual void openYear(const QString &year, const QString &filePath) = 0;

protected:
    YearTarget() = default;
    YearTarget(const YearTarget &) = default;
    YearTarget &operator=(const YearTarget &) = default;
};
