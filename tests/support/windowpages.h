#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// The pages of the program's windows and how to reach each from the page a
// window opens on, shared by the checks that go over every window (sizes,
// keyboard walk).
namespace windowpages {

// The program's minimum window size, on which the area windows open.
inline constexpr QSize kMinimum(1016, 713);

// A step names a control to click, or "field=text" to type first.
struct Page {
    QString name;
    QStringList steps;
};
struct Pages {
    const char *window;
    std::vector<Page> pages;
};

// The windows with more than one page; any other window has the one it
// opens on.
std::vector<Pages> table();
// The pages of one window (the page it opens on when the table has none).
std::vector<Page> of(const QString &window);

// Runs one step in `window`; false when its control is not there.
bool runStep(QWidget *window, const QString &step);

}  // namespace windowpages
