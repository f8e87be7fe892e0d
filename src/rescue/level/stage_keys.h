#pragma once

/// The settings keys in which a rescue level notes how far it has come.
namespace rescue {

/// 0 during the film, then the row, then `kBoarded`.
inline constexpr auto kStageKey = "CSL_NO";
inline constexpr int kBoarded = 27;
/// 1 for the levels that bring their own end sequence.
inline constexpr auto kOwnEndKey = "EndSave";

}  // namespace rescue
