// The places in each lane that a tier holds. They are ten apart, so that a new one (an "_A") fits in between.
#pragma once

namespace bristlow::AchievementConstants {

// A value is the lane's thousand plus ten for each place after the first: RANK_2 is 1000 + 10 =
// 1010 and RANK_26 is 1000 + 250 = 1250. Only the order within a lane matters, since sortIntoLanes
// takes the lane from the kind and not from the thousands. Ranks are no part of a tier's
// identifier, so changing one moves a goal without touching what is saved under that identifier.
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_2 = 1010;
// The lane starts here in the game: the registered tiers hold only RANK_5, RANK_9, RANK_14 and
// RANK_23, and the other places in it belong to kinds in reserve.
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_5 = 1040;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_6 = 1050;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_9 = 1080;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_12 = 1110;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_14 = 1130;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_16 = 1150;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_18 = 1170;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_22 = 1210;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_23 = 1220;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_24 = 1230;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_25 = 1240;
inline constexpr int ACHIEVEMENT_FIRST_LANE_RANK_26 = 1250;

// The first place is 2001 and not 2000, as it is 3001 and 4001 in the next two lanes. It still
// sorts ahead of RANK_2 at 2010.
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_1 = 2001;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_2 = 2010;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_3 = 2020;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_4 = 2030;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_6 = 2050;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_8 = 2070;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_9 = 2080;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_10 = 2090;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_13 = 2120;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_14 = 2130;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_15 = 2140;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_16 = 2150;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_17 = 2160;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_18 = 2170;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_24 = 2230;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_26 = 2250;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_27 = 2260;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_28 = 2270;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_29 = 2280;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_30 = 2290;
inline constexpr int ACHIEVEMENT_SECOND_LANE_RANK_32 = 2310;

// Each place named in this lane is held by a tier in the game. A new tier needs a number that is
// still free, such as 3050 for a RANK_6, or a value between two others.
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_1 = 3001;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_2 = 3010;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_3 = 3020;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_4 = 3030;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_5 = 3040;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_7 = 3060;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_9 = 3080;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_10 = 3090;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_12 = 3110;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_13 = 3120;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_14 = 3130;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_15 = 3140;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_16 = 3150;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_17 = 3160;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_18 = 3170;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_19 = 3180;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_20 = 3190;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_21 = 3200;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_22 = 3210;
inline constexpr int ACHIEVEMENT_THIRD_LANE_RANK_23 = 3220;

inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_1 = 4001;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_2 = 4010;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_3 = 4020;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_4 = 4030;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_5 = 4040;
// Halfway between RANK_5 and RANK_6, at 4040 + 5. It holds the goal of 10 aids in one game, while
// RANK_5 itself belongs to a kind in reserve.
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_5_A = 4045;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_6 = 4050;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_7 = 4060;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_8 = 4070;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_9 = 4080;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_10 = 4090;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_12 = 4110;
// Follows the same rule although there is no plain RANK_16 here: that place would be 4150, and
// five more gives 4155.
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_16_A = 4155;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_18 = 4170;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_19 = 4180;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_22 = 4210;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_23 = 4220;
// Comes after RANK_23, which is in reserve, and before RANK_25, so in the game 50 aids in one game
// are offered ahead of 500 bonuses over a lifetime.
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_23_A = 4225;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_25 = 4240;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_26 = 4250;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_29 = 4280;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_30 = 4290;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_31 = 4300;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_32 = 4310;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_33 = 4320;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_34 = 4330;
// From here to RANK_40 the places belong to one reserve kind, which counts a particular bonus.
// They come after all the places that the game uses in this lane, the last of which is RANK_34.
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_35 = 4340;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_36 = 4350;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_37 = 4360;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_38 = 4370;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_39 = 4380;
inline constexpr int ACHIEVEMENT_FOURTH_LANE_RANK_40 = 4390;

} // namespace bristlow::AchievementConstants
