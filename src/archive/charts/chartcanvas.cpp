#include "chartcanvas.h"

#include "platform/modules.h"

#include <QGraphicsView>

namespace chartcanvas {
namespace {

// A program whose charts module is missing still opens the window.
class Blank : public Canvas {
public:
    explicit Blank(QWidget *parent) : m_view(new QGraphicsView(parent)) {}
    QGraphicsView *view() const override { return m_view; }
    QObject *draw(Kind, const Drawing &) override { return nullptr; }
    QList<Point> points() const override { return {}; }

private:
    QGraphicsView *m_view;
};

}  // namespace

std::unique_ptr<Canvas> make(QWidget *parent) {
    if (const auto entry = modules::resolve<Entry>(kModule, kEntry))
        return std::unique_ptr<Canvas>(entry(parent));
    return std::make_unique<Blank>(parent);
}

}  // namespace chartcanvas
