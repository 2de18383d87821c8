#include "doublechain.h"

#include "deliverable.h"
#include "stillpicture.h"

#include <QGraphicsItemGroup>
#include <QGraphicsTextItem>
#include <QTimer>

double Chain::s_timeStep = Chain::initialTimeStep;

Chain::Chain(const ChainParameters &p)
    : visibleCount(static_cast<unsigned int>(p.visibleCount))
    , amplitude(p.amplitude)
    , omega(p.omega)
    , count(p.count)
    , positionStages(4 * p.count)
    , velocityStages(4 * p.count)
    , k(p.k)
    , group(new QGraphicsItemGroup)
    , totalLength(p.totalLength)
{
}

Chain::~Chain()
{
    // Each spring's group is a child of the chain's group and must leave it first.
    springs.clear();
    masses.clear();
    delete group;
}

QGraphicsItem *Chain::createItems(double x, double y)
{
    MassItem &first = *masses[1];
    group->addToGroup(first.createPixmap());
    group->addToGroup(first.setLabel(QStringLiteral("1")));
    first.setPos(0, 0);

    for (unsigned int i = 1; i <= visibleCount; ++i) {
        // Read here, not before the loop: a chain that draws mass 1 alone may have no mass 2.
        const double pitch = masses[1]->size / 2 + masses[2]->size / 2 + springs[0]->length;
        SpringItem &spring = *springs[i];
        group->addToGroup(spring.createItems());
        // The ball picture has a 1 px margin around the ball.
        spring.setPos(masses[i]->restX + 1 + masses[i]->size / 2, 0);

        MassItem &next = *masses[i + 1];
        group->addToGroup(next.createPixmap());
        group->addToGroup(next.setLabel(QString::number(i + 1)));
        next.setPos(i * pitch, 0);
    }
    group->setX(x);
    group->setY(y);

    timer = new QTimer(this);
    connect(timer, SIGNAL(timeout()), this, SLOT(nextState()));
    timer->start(tickMilliseconds);
    return group;
}

void Chain::setFrequency(double newOmega)
{
    timer->stop();
    omega = newOmega;
    for (unsigned int i = 1; i <= visibleCount; ++i) {
        springs[i]->setPos(masses[i]->restX + masses[i]->size / 2, 0);
        springs[i]->setLength(springs[i]->restLength);
    }
    for (const auto &mass : masses) {
        mass->displacement = 0;
        mass->velocity = 0;
    }
    masses[0]->velocity = amplitude * omega;
    time = 0;
    if constexpr (Deliverable::isDravik)
        drawState();
    else
        nextState();
}

void Chain::setPaused(bool paused)
{
    if (paused)
        timer->stop();
    else
        timer->start(tickMilliseconds);
    // A paused chain, and above all the still one behind the animated chain, is drawn from
    // one picture of it; a running one moves on every tick and draws its items directly.
    if (paused != bool(group->graphicsEffect()))
        group->setGraphicsEffect(paused ? new StillPicture : nullptr);
}

void Chain::speedUp(float factor)
{
    setTimeStepWithinRange(s_timeStep * double(factor));
}

void Chain::slowDown(float factor)
{
    setTimeStepWithinRange(s_timeStep / double(factor));
}

// Unbounded, the step overflows to inf (every displacement NaN) or sinks below what a
// chain's time can still add, and no later press brings it back.
void Chain::setTimeStepWithinRange(double step)
{
    if (step >= smallestTimeStep && step <= largestTimeStep)
        s_timeStep = step;
}

void Chain::addSprings(const QGradient &springGradient, double widthRatio)
{
    double sizes = 0;
    for (const auto &mass : masses)
        sizes += mass->size;
    // The free length is shared by count, not by the count - 1 springs.
    const double freeLength = totalLength - sizes;
    springs.reserve(count - 1);
    for (int j = 0; j < count - 1; ++j)
        springs.push_back(
            std::make_unique<SpringItem>(freeLength * widthRatio / count, freeLength / count, springGradient));
}

void Chain::addSpringsAndDrive(const QGradient &springGradient)
{
    addSprings(springGradient, 0.17);
    masses[0]->displacement = 0;
    masses[0]->velocity = amplitude * omega;
}

void Chain::drawState()
{
    const auto drawnX = [this](unsigned int j) {
        return masses[j]->restX + masses[j]->displacement / 100;
    };
    for (unsigned int i = 1; i <= visibleCount; ++i) {
        const MassItem &mass = *masses[i];
        const MassItem &next = *masses[i + 1];
        const double x = drawnX(i);
        mass.pixmapItem->setX(x);
        mass.label->setX(x);
        SpringItem &spring = *springs[i];
        spring.group.setX(spring.restX + mass.displacement / 100);
        // The ball on the right covers the spring's last 2 px.
        spring.setLength((drawnX(i + 1) - next.size / 2) - (x + mass.size / 2) + 2);
    }
    const MassItem &last = *masses[visibleCount + 1];
    last.pixmapItem->setX(drawnX(visibleCount + 1));
    last.label->setX(drawnX(visibleCount + 1));
}
