#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The faces the program shows and prints its text in. Every family its
// windows and prints name is drawn in a face of a package the setup
// installs, chosen for the widths the layouts were drawn for, so a window
// or a print measures the same on every machine whatever else it holds
// (only one that holds a named family itself shows and prints that).
namespace fonts {

struct Face {
    QString family;   // as windows and prints name it
    QString face;     // the installed face that stands for it
    QString package;  // the Debian package that brings the face
    // On a machine without the setup's packages, the faces a print tries
    // after `face`, best first; none: Arial's face and stand-ins.
    QStringList standIns = {};
};

const QList<Face> &table();

// The face that stands for `family` (case aside), or an empty string for a
// family the table does not hold.
QString faceFor(const QString &family);
// The faces to draw `family` in where it is not installed itself, best
// first: its face, then its stand-ins. A family the table does not hold
// goes as Courier New when `monospaced`, else as Arial (that family first).
QStringList facesFor(const QString &family, bool monospaced);

// Every font of the application that names a family of the table takes
// its face. Done as the application starts; again does nothing new.
void apply();

}  // namespace fonts
