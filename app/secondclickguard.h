#ifndef SECONDCLICKGUARD_H
#define SECONDCLICKGUARD_H

#include <QObject>
#include <QPoint>

class QWidget;

// Keeps the second click of a double-click on another window's button from pressing the
// button of the title page that lies at the same spot once that window has gone.
class SecondClickGuard : public QObject
{
    Q_OBJECT

public:
    // Watches the whole application's mouse; `titlePage` is also the parent.
    explicit SecondClickGuard(QWidget *titlePage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isSecondClick(ulong timestamp, const QPoint &globalPos) const;

    QWidget *const titlePage;
    bool released = false;
    ulong releaseTime = 0;
    QPoint releasePos;
};

#endif // SECONDCLICKGUARD_H
