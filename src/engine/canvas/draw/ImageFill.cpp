/*
 * Cuts a polygon down to the filled share of the box. Straight fills take one cut at the filled
 * length, radial ones a cut through the centre for each half turn.
 */
#include "engine/canvas/draw/ImageFill.h"

#include <cmath>
#include <numbers>

namespace driftline {
namespace {

std::array<Polygon, 2> Sweep(const Polygon& piece, Vector2 center, float amount, float side) {
    const auto cut = [&](const Polygon& polygon, Vector2 normal) { return polygon.Cut(normal, glm::dot(center, normal)); };
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    // Cut keeps the side that the normal points to. Clockwise at 0.25 this normal is (0, 1), which
    // leaves the top right quarter of the first half.
    const Vector2 behindHand{-side * std::cos(angle), std::sin(angle)};
    const Polygon firstHalf = cut(piece, {side, 0});
    if (amount <= 0.5f) return {cut(firstHalf, behindHand), Polygon()};
    // Past half a turn the shape is no longer convex, so the full first half and the rest are
    // returned apart.
    return {firstHalf, cut(cut(piece, {-side, 0}), behindHand)};
}

}  // namespace

std::array<Polygon, 2> ImageFill::Apply(const Polygon& piece) const {
    if (amount >= 1) return {piece, Polygon()};
    // Written this way round so that NaN also shows nothing.
    if (!(amount > 0)) return {};
    const Vector2 filled = box.Size() * amount;
    switch (method) {
        case FillMethod::LeftToRight: return {piece.Cut({-1, 0}, -(box.x + filled.x)), Polygon()};
        case FillMethod::RightToLeft: return {piece.Cut({1, 0}, box.Max().x - filled.x), Polygon()};
        case FillMethod::BottomToTop: return {piece.Cut({0, -1}, -(box.y + filled.y)), Polygon()};
        case FillMethod::TopToBottom: return {piece.Cut({0, 1}, box.Max().y - filled.y), Polygon()};
        case FillMethod::Clockwise: return Sweep(piece, box.Center(), amount, 1);
        case FillMethod::CounterClockwise: return Sweep(piece, box.Center(), amount, -1);
    }
    return {};
}

}  // namespace driftline
