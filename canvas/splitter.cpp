/*
 * Holds the state of the divider between the panes and announces each change. The setters store
 * the new value before they emit, so a slot that reads it back sees the new one, and setting the
 * same value again emits nothing.
 */
#include "canvas/splitter.h"

Splitter::Splitter(QObject *parent)
    : QObject(parent)
{}

bool Splitter::isEnabled() const
{
    return mEnabled;
}

void Splitter::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;

    mEnabled = enabled;
    emit enabledChanged();
}

qreal Splitter::position() const
{
    return mPosition;
}

void Splitter::setPosition(qreal position)
{
    // Clamping comes before the comparison, so a drag that continues beyond a limit emits nothing
    // more: 0.95 and 0.99 both become 0.9.
    const qreal clamped = qBound(0.1, position, 0.9);
    if (qFuzzyCompare(clamped, mPosition))
        return;

    mPosition = clamped;
    emit positionChanged();
}

int Splitter::width() const
{
    return mWidth;
}

void Splitter::setWidth(int width)
{
    if (width == mWidth)
        return;

    mWidth = width;
    emit widthChanged();
}

bool Splitter::isPressed() const
{
    return mPressed;
}

void Splitter::setPressed(bool pressed)
{
    if (pressed == mPressed)
        return;

    mPressed = pressed;
    emit pressedChanged();
}

bool Splitter::isHovered() const
{
    return mHovered;
}

void Splitter::setHovered(bool hovered)
{
    if (hovered == mHovered)
        return;

    mHovered = hovered;
    emit hoveredChanged();
}
