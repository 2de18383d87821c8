#ifndef DELIVERABLE_H
#define DELIVERABLE_H

// Melquon and Dravik are built from the same sources; OSTREL_DRAVIK picks Dravik.
namespace Deliverable {

#ifdef OSTREL_DRAVIK
constexpr bool isDravik = true;
#else
constexpr bool isDravik = false;
#endif

template <typename T>
constexpr T pick(T melquon, T dravik)
{
    return isDravik ? dravik : melquon;
}

// The user-interface text of this deliverable.
constexpr const char *text(const char *melquon, const char *dravik)
{
    return pick(melquon, dravik);
}

} // namespace Deliverable

#endif // DELIVERABLE_H
