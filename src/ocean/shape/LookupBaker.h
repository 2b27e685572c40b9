#pragma once

namespace driftline {

class WaveAnimation;

/// The curve parameter of the lip's tip in every shape that the water shader draws: joint 5 of 12. At wave time 0 it
/// lies at the origin.
constexpr float kLipParameter = 5.0f / 12;

/// Fills the three arrays of a playable shape. Columns are wave time and rows the curve parameter, both from 0 in the
/// first texel to 1 in the last; lengths are unscaled. Red and green hold:
///  - displacement: how far the point has moved since wave time 0;
///  - normal: the cross-section's unit normal;
///  - to crest: the way over the water to the lip (positive on the face), and the thickness of the water behind it.
void BakeLookups(WaveAnimation& shape);

}  // namespace driftline
