#include "effects/ThreeDCatalogue.h"

#include <cstdlib>
#include <sstream>

#include "effects/ParameterLists.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

using S = C3dKindInfo::Sort;

const std::vector<C3dKindInfo> kKinds = {
    {"CTossing3d", "$ts3d$", 3577, "Tossing", "3D Scripts\\Tossing", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$my$", S::Integer, 50, 3586, "Maximum y distance", 0, 500}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"z_rotations", "$zr$"}, {"max_delta_y", "$my$"}},
     "", ""},
    {"CTumblingIn3d", "$tu3d$", 3579, "Tumbling In", "3D Scripts\\Tumbling In", "lo=0 t=10",
     {{"$so$", S::Direction, 2, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$yr$", S::Integer, 1, 3596, "Rotations about y axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"y_rotations", "$yr$"}, {"z_rotations", "$zr$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CTurning3d", "$tr3d$", 3581, "Turning", "3D Scripts\\Turning", "lo=0 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CJumpOutLeft3d", "$jol3d$", 6028, "Jump Out Left", "3D Scripts\\JumpOutLeft", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$my$", S::Integer, 50, 3623, "Maximum distance", 0, 500}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"z_rotations", "$zr$"}, {"max_delta", "$my$"}},
     "", ""},
    {"CPunchLeft3d", "$pl3d$", 6034, "Punch Left", "3D Scripts\\PunchLeft", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$my$", S::Integer, 50, 3623, "Maximum distance", 0, 500}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"z_rotations", "$zr$"}, {"max_delta", "$my$"}},
     "", ""},
    {"CPunchWave3d", "$pw3d$", 6035, "Punch Wave", "3D Scripts\\PunchWave", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$my$", S::Integer, 100, 3597, "Maximum z distance", 0, 500}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"z_rotations", "$zr$"}, {"max_delta_z", "$my$"}},
     "", ""},
    {"CKrazy3d", "$kr3d$", 6029, "Krazy", "3D Scripts\\Krazy", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 1, 3624, "Finish with original alignment", 0, 1}, {"$xr$", S::Integer, 6, 3044, "Number of rotations", 0, 10}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"end_seated", "$rs$"}, {"rotations", "$xr$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CNewton3d", "$ne3d$", 6042, "Roll Over", "3D Scripts\\Newton", "lo=0 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 1, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 0, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CShuffle3d", "$sh3d$", 6044, "Shuffle", "3D Scripts\\Shuffle", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 0, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CSticks3d", "$st3d$", 6038, "Sticks", "3D Scripts\\Sticks", "lo=0 t=10",
     {{"$so$", S::Direction, 2, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 8, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 0, 3626, "Center vertically", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_centering", "$us$"}},
     "", ""},
    {"CSwarm3d", "$sw3d$", 6039, "Swarm", "3D Scripts\\Swarm", "lo=0 nf=75 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 4, 3044, "Number of rotations", 0, 10}, {"$mz$", S::Integer, 50, 3623, "Maximum distance", 0, 100}, {"$us$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"rotations", "$xr$"}, {"max_delta", "$mz$"}, {"use_alpha", "$us$"}},
     "", ""},
    {"CTornado3d", "$to3d$", 6040, "Tornado", "3D Scripts\\Tornado", "lo=0 t=10",
     {{"$so$", S::Direction, 2, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3596, "Rotations about y axis", 0, 10}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"y_rotations", "$xr$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CZedRotor3d", "$zr3d$", 6041, "Zed Rotor", "3D Scripts\\ZedRotor", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CAstroids3d", "$as3d$", 6020, "Astroids", "3D Scripts\\Astroids", "lo=0 nf=75 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$us$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_alpha", "$us$"}},
     "", ""},
    {"CBoomerang3d", "$bo3d$", 6022, "Boomerang", "3D Scripts\\Boomerang", "t=10",
     {{"$so$", S::Direction, 4, 0, nullptr, 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 0, 3584, "Rotations about x axis", 0, 10}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}},
     {{"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CElastic3d", "$el3d$", 6025, "Elastic", "3D Scripts\\Elastic", "lo=0 nf=75 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3044, "Number of rotations", 0, 10}, {"$us$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"rotations", "$xr$"}, {"use_alpha", "$us$"}},
     "", ""},
    {"CBackFlip3d", "$bf3d$", 6021, "Back Flip", "3D Scripts\\BackFlip", "lo=0 nf=40 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$yr$", S::Integer, 1, 3596, "Rotations about y axis", 0, 10}, {"$zr$", S::Integer, 1, 3585, "Rotations about z axis", 0, 10}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"y_rotations", "$yr$"}, {"z_rotations", "$zr$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CAscension3d", "$ac3d$", 6052, "Ascension", "3D Scripts\\Ascension", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 2, 2993, "Direction of effect", 0, 4}, {"$de$", S::Flag, 0, 3718, "Descend", 0, 1}, {"$mz$", S::Integer, 200, 3586, "Maximum y distance", 0, 1000}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}},
     {{"sub_order", "$so$"}, {"decend", "$de$"}, {"max_delta_y", "$mz$"}, {"use_alpha", "$ua$"}, {"use_scaling", "$us$"}},
     "", ""},
    {"CClockwise3d", "$cl3d$", 6053, "Clockwise", "3D Scripts\\Clockwise", "lo=0 nf=30 fl=300 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 1, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3596, "Rotations about y axis", 0, 10}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$pw$", S::Integer, 100, 3719, "Phrase width (%)", 0, 200}, {"$sp$", S::Integer, 30, 3720, "Spacing (pixels)", 0, 40}, {"$ls$", S::Integer, 100, 3721, "Letter scale (%)", 0, 200}, {"$ep$", S::Integer, 200, 3722, "End position (0-360)", 0, 360}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_scaling", "$us$"}, {"phrase_width", "$pw$"}, {"spacing", "$sp$"}, {"letter_scale", "$ls$"}, {"end_pos", "$ep$"}},
     "", ""},
    {"CDisco3d", "$di3d$", 6054, "Disco Lights", "3D Scripts\\Disco", "lo=0 nf=30 fl=300 hf=0.3",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$bs$", S::Integer, 4, 3723, "Beam spread", 0, 10}, {"$bh$", S::Integer, 100, 3724, "Beam height (%)", 0, 200}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$al$", S::Flag, 1, 3725, "Alternate", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"beam_spread", "$bs$"}, {"beam_height", "$bh$"}, {"alternate", "$al$"}, {"use_scaling", "$us$"}},
     "$bs$ $bh$ $al$ $us$", "t"},
    {"CDragon3d", "$dr3d$", 6055, "Dragon", "3D Scripts\\Dragon", "nf=60 fl=300 t=10",
     {{"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$iw$", S::Flag, 0, 3735, "Invert wave", 0, 1}, {"$di$", S::Integer, 10, 3726, "Diameter (pixels)", 0, 200}, {"$sp$", S::Integer, 10, 3720, "Spacing (pixels)", 0, 40}, {"$ep$", S::Integer, 200, 3722, "End position (0-360)", 0, 360}, {"$wh$", S::Integer, 30, 3727, "Wave height (pixels)", 0, 100}},
     {{"reverse_sub_effect", "$rs$"}, {"invert_wave", "$iw$"}, {"dia", "$di$"}, {"spacing", "$sp$"}, {"end_pos", "$ep$"}, {"wave_height", "$wh$"}},
     "$di$ $sp$ $ep$ $wh$ $iw$", ""},
    {"CInterface3d", "$in3d$", 6056, "Interlace", "3D Scripts\\Interlace", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}, {"$eh$", S::Integer, 50, 3728, "Effect height (pixels)", 0, 100}, {"$rp$", S::Flag, 1, 3729, "Rotate about phrase", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_scaling", "$us$"}, {"effect_height", "$eh$"}, {"rotate_phrase", "$rp$"}},
     "$xr$ $eh$ $rp$ $us$", "fl"},
    {"CLightBeam3d", "$lb3d$", 6057, "Light Beam", "3D Scripts\\Light Beam", "lo=0 nf=30 t=10 lx=20 ly=0 lz=0",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$ls$", S::Integer, 100, 3721, "Letter scale (%)", 0, 400}, {"$in$", S::Integer, 50, 3730, "Light intensity (%)", 0, 100}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"letter_scale", "$ls$"}, {"intensity", "$in$"}},
     "", "t"},
    {"COrbital3d", "$or3d$", 6058, "Orbital", "3D Scripts\\Orbital", "nf=60 fl=300 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$di$", S::Integer, 10, 3726, "Diameter (pixels)", 0, 200}, {"$sp$", S::Integer, 10, 3720, "Spacing (pixels)", 0, 40}, {"$ep$", S::Integer, 200, 3722, "End position (0-360)", 0, 360}, {"$tw$", S::Flag, 0, 3736, "Twist", 0, 1}, {"$ls$", S::Integer, 100, 3721, "Letter scale (%)", 0, 400}},
     {{"reverse_sub_effect", "$rs$"}, {"sub_order", "$so$"}, {"dia", "$di$"}, {"spacing", "$sp$"}, {"end_pos", "$ep$"}, {"twist", "$tw$"}, {"letter_scale", "$ls$"}},
     "$di$ $sp$ $ep$ $ls$ $tw$", ""},
    {"CRotate1803d", "$ro3d$", 6059, "Rotate 180", "3D Scripts\\Rotate 180", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xs$", S::Flag, 0, 3731, "Spin about  x axis", 0, 1}, {"$zs$", S::Flag, 0, 3732, "Spin about z axis", 0, 1}, {"$us$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_spin", "$xs$"}, {"z_spin", "$zs$"}, {"use_alpha", "$us$"}},
     "", ""},
    {"CTrailBlazer3d", "$tb3d$", 6060, "Trail Blazer", "3D Scripts\\Trail Blazer", "nf=30 fl=300 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$wd$", S::Integer, 30, 3733, "Wave depth (pixels)", 0, 100}, {"$ju$", S::Flag, 0, 3734, "Jumble angles", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"use_scaling", "$us$"}, {"wave_depth", "$wd$"}, {"jumble", "$ju$"}},
     "$wd$ $ju$ $us$", ""},
    {"CTwister3d", "$tw3d$", 6061, "Twister", "3D Scripts\\Twister", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ro$", S::Integer, 1, 3737, "Rotations", 0, 5}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"use_scaling", "$us$"}, {"rota", "$ro$"}},
     "", ""},
    {"CZoom1803d", "$zm3d$", 6062, "Zoom 180", "3D Scripts\\Zoom 180", "lo=0 nf=30 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$us$", S::Flag, 0, 3230, "Use transparency", 0, 1}, {"$rp$", S::Flag, 1, 3729, "Rotate about phrase", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"use_alpha", "$us$"}, {"rot_phrase", "$rp$"}},
     "$rp$ $us$", ""},
    {"CArch3d", "$ar3d$", 6066, "Arch", "3D Scripts\\Arch", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 2, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 1000, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CBadge3d", "$ba3d$", 6067, "Badge", "3D Scripts\\Badge", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}, {"$st$", S::Integer, 8, 3758, "Strength", 0, 20}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}, {"strength", "$st$"}},
     "$xr$ $mz$ $st$ $us$ $ua$", ""},
    {"CBullet3d", "$bu3d$", 6068, "Bullet", "3D Scripts\\Bullet", "lo=0 nf=40",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$mz$", S::Integer, 400, 3625, "Maximum x distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"max_delta_x", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CHelicopter3d", "$he3d$", 6069, "Helicopter", "3D Scripts\\Helicopter", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$mz$", S::Integer, 100, 3586, "Maximum y distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CHighway3d", "$hi3d$", 6070, "Highway", "3D Scripts\\Highway", "lo=0 t=10 lx=150 ly=180 lz=180",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", "t"},
    {"CPulse3d", "$pu3d$", 6071, "Pulse", "3D Scripts\\Pulse", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$tw$", S::Flag, 0, 3736, "Twist", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"twist", "$tw$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CRecoiler3d", "$re3d$", 6072, "Recoiler", "3D Scripts\\Recoiler", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$mz$", S::Integer, 100, 3586, "Maximum y distance", 0, 1000}, {"$us$", S::Flag, 0, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"max_delta_y", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CRetroScope3d", "$rt3d$", 6073, "Retroscope", "3D Scripts\\Retroscope", "lo=0 t=10 pa=30 lx=150 ly=180 lz=180",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CRods3d", "$rd3d$", 6074, "Rods", "3D Scripts\\Rods", "lo=0 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$tw$", S::Flag, 0, 3736, "Twist", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"twist", "$tw$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CRods23d", "$r23d$", 6075, "Rods 2", "3D Scripts\\Rods2", "lo=0 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$tw$", S::Flag, 1, 3736, "Twist", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"twist", "$tw$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CRollin3d", "$rl3d$", 6076, "Roll In", "3D Scripts\\Rollin", "lo=0 t=16 pa=30 lx=150 ly=180 lz=180",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 4, 3584, "Rotations about x axis", 0, 10}, {"$mz$", S::Integer, 1000, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", "fl"},
    {"CSpiral3d", "$sp3d$", 6077, "Spiral", "3D Scripts\\Spiral", "lo=0 t=10",
     {{"$so$", S::Direction, 2, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$mz$", S::Integer, 400, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CTarzan3d", "$ta3d$", 6078, "Tarzan", "3D Scripts\\Tarzan", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 2, 3596, "Rotations about y axis", 0, 10}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 0, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CTBirds3d", "$bi3d$", 6079, "T-Birds", "3D Scripts\\Tbirds", "lo=0 t=10",
     {{"$so$", S::Direction, 0, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 1, 3584, "Rotations about x axis", 0, 10}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"use_alpha", "$ua$"}},
     "", ""},
    {"CZoomY3d", "$zy3d$", 6080, "ZoomY", "3D Scripts\\Zoomy", "lo=0 t=10",
     {{"$so$", S::Direction, 4, 2993, "Direction of effect", 0, 4}, {"$rs$", S::Flag, 0, 2990, "Reverse effect", 0, 1}, {"$xr$", S::Integer, 4, 3596, "Rotations about y axis", 0, 10}, {"$mz$", S::Integer, 1000, 3597, "Maximum z distance", 0, 1000}, {"$us$", S::Flag, 1, 3598, "Use scaling", 0, 1}, {"$ua$", S::Flag, 1, 3230, "Use transparency", 0, 1}},
     {{"sub_order", "$so$"}, {"reverse_sub_effect", "$rs$"}, {"x_rotations", "$xr$"}, {"max_delta_z", "$mz$"}, {"use_scaling", "$us$"}, {"use_alpha", "$ua$"}},
     "", ""},
};

constexpr effects::ParmLabel kLoop{2903, "Loop"}, kFrames{3583, "Number of frames *"},
    kFocal{3587, "Focal length, pixels"}, kThickness{3588, "3D thickness, pixels"},
    kLine{3589, "Line thickness, pixels"}, kSeparation{3604, "Remove points closer than (pixels)"},
    kAmbient{3590, "Percent ambient light"}, kLightX{3591, "Angle of light from x direction"},
    kLightY{3592, "Angle of light from y direction"}, kLightZ{3593, "Angle of light from z direction"},
    kHue{3605, "Number of cycles in hue"};

bool HasWord(const char* words, std::string_view word)
{
    std::istringstream in(words);
    std::string w;
    while (in >> w)
        if (w == word)
            return true;
    return false;
}

// The flag in the reverse effect's place: the first flag of the record.
const C3dKindInfo::Member* ReverseFlag(const C3dKindInfo& kind)
{
    for (const auto& m : kind.members)
        if (m.sort == S::Flag)
            return &m;
    return nullptr;
}

}  // namespace

C3dNamedEffect::C3dNamedEffect(const C3dKindInfo& kind) : m_Kind(&kind)
{
    SetKind(kind.kindId, kind.name, kind.folder);
    std::istringstream presets(kind.presets);
    std::string item;
    while (presets >> item) {
        const size_t eq = item.find('=');
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        const int v = std::atoi(value.c_str());
        if (key == "lo") m_bLoop = v;
        else if (key == "nf") m_nFrames = v;
        else if (key == "fl") m_nFocalLength = v;
        else if (key == "t") m_nThickness = v;
        else if (key == "lt") m_nLineThickness = v;
        else if (key == "pa") m_nPercentAmbient = v;
        else if (key == "lx") m_nLightAngleX = v;
        else if (key == "ly") m_nLightAngleY = v;
        else if (key == "lz") m_nLightAngleZ = v;
        else if (key == "ms") m_nMinSeparation = v;
        else if (key == "hf") m_fHueCycles = std::strtof(value.c_str(), nullptr);
    }
    for (const auto& m : kind.members)
        m_Members.push_back(m.defaultValue);
}

int C3dNamedEffect::GetMember(std::string_view tag) const
{
    for (size_t i = 0; i < m_Kind->members.size(); ++i)
        if (tag == m_Kind->members[i].tag)
            return m_Members[i];
    return 0;
}

void C3dNamedEffect::SetMember(std::string_view tag, int value)
{
    for (size_t i = 0; i < m_Kind->members.size(); ++i)
        if (tag == m_Kind->members[i].tag)
            m_Members[i] = value;
}

int C3dNamedEffect::Save(CRecordWriter& out) const
{
    out.Tag(m_Kind->tag);
    if (!C3dEffect::Save(out))
        return 0;
    for (size_t i = 0; i < m_Kind->members.size(); ++i)
        out.Int(m_Kind->members[i].tag, m_Members[i]);
    return 1;
}

int C3dNamedEffect::Load(CRecordReader& in)
{
    if (!C3dEffect::Load(in))
        return 0;
    in.SetClass(m_Kind->className);
    for (size_t i = 0; i < m_Kind->members.size(); ++i)
        if (!in.LooseInt(m_Members[i], m_Kind->members[i].tag))
            return 0;
    return 1;
}

CEffect* C3dNamedEffect::Clone() const
{
    auto* copy = new C3dNamedEffect(*m_Kind);
    CopyTo(*copy);
    return copy;
}

void C3dNamedEffect::CopyTo(CEffect& target) const
{
    C3dEffect::CopyTo(target);
    if (auto* to = dynamic_cast<C3dNamedEffect*>(&target); to && to->m_Kind == m_Kind)
        to->m_Members = m_Members;
}

void C3dNamedEffect::BuildParameters()
{
    auto own = [&](const C3dKindInfo::Member& m) {
        const int value = GetMember(m.tag);
        const effects::ParmLabel label{m.labelId, m.label};
        if (m.sort == S::Direction)
            AddDirectionParameter(value);
        else if (m.sort == S::Flag)
            AddChoiceRow(label, {"no", "yes"}, value);
        else
            AddIntegerRow(label, value, m.minimum, m.maximum);
    };
    const C3dKindInfo::Member* reverse = ReverseFlag(*m_Kind);
    const C3dKindInfo::Member* direction = nullptr;
    for (const auto& m : m_Kind->members)
        if (m.sort == S::Direction && m.labelId)
            direction = &m;
    AddChoiceRow(kLoop, {"no", "yes"}, m_bLoop);
    if (reverse)
        own(*reverse);
    if (direction)
        own(*direction);
    AddIntegerRow(kFrames, m_nFrames, 5, 200);
    if (*m_Kind->rowOrder) {
        std::istringstream order(m_Kind->rowOrder);
        std::string tag;
        while (order >> tag)
            for (const auto& m : m_Kind->members)
                if (tag == m.tag)
                    own(m);
    } else {
        for (const auto& m : m_Kind->members)
            if (&m != reverse && m.sort != S::Direction && m.labelId)
                own(m);
    }
    if (!HasWord(m_Kind->omittedRows, "fl"))
        AddIntegerRow(kFocal, m_nFocalLength, 100, 1000);
    if (!HasWord(m_Kind->omittedRows, "t"))
        AddIntegerRow(kThickness, m_nThickness, 1, 100);
    AddIntegerRow(kLine, m_nLineThickness, 0, 10);
    AddIntegerRow(kSeparation, m_nMinSeparation, 0, 10);
    AddIntegerRow(kAmbient, m_nPercentAmbient, 0, 100);
    AddIntegerRow(kLightX, m_nLightAngleX, 0, 360);
    AddIntegerRow(kLightY, m_nLightAngleY, 0, 360);
    AddIntegerRow(kLightZ, m_nLightAngleZ, 0, 360);
    AddNumberRow(kHue, m_fHueCycles, "%#4.1f", -5.0f, 5.0f);
}

void C3dNamedEffect::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadIntegerValue(grid, m_bLoop, kLoop.id);
    ReadIntegerValue(grid, m_nFrames, kFrames.id);
    for (size_t i = 0; i < m_Kind->members.size(); ++i)
        if (m_Kind->members[i].labelId)
            ReadIntegerValue(grid, m_Members[i], m_Kind->members[i].labelId);
    ReadIntegerValue(grid, m_nFocalLength, kFocal.id);
    ReadIntegerValue(grid, m_nThickness, kThickness.id);
    ReadIntegerValue(grid, m_nLineThickness, kLine.id);
    ReadIntegerValue(grid, m_nMinSeparation, kSeparation.id);
    ReadIntegerValue(grid, m_nPercentAmbient, kAmbient.id);
    ReadIntegerValue(grid, m_nLightAngleX, kLightX.id);
    ReadIntegerValue(grid, m_nLightAngleY, kLightY.id);
    ReadIntegerValue(grid, m_nLightAngleZ, kLightZ.id);
    m_fHueCycles = ReadNumber(grid, kHue, 0.0f);
}

void C3dNamedEffect::WriteScriptVariables()
{
    for (const auto& v : m_Kind->variables)
        SetScriptVariable(v.name, static_cast<float>(GetMember(v.tag)));
}

// ---- The user's own effects ----

namespace {
constexpr const char* kSlotClasses[] = {"CMy3dEffect1", "CMy3dEffect2", "CMy3dEffect3", "CMy3dEffect4",
                                        "CMy3dEffect5"};
}

CMy3dEffect::CMy3dEffect(int slot) : m_nSlot(slot)
{
    static const char* const names[] = {"My 3D Effect 1", "My 3D Effect 2", "My 3D Effect 3", "My 3D Effect 4",
                                        "My 3D Effect 5"};
    static const char* const folders[] = {"3D Scripts\\My Scripts\\3D Script 1", "3D Scripts\\My Scripts\\3D Script 2",
                                          "3D Scripts\\My Scripts\\3D Script 3", "3D Scripts\\My Scripts\\3D Script 4",
                                          "3D Scripts\\My Scripts\\3D Script 5"};
    SetKind(6013 + slot, names[slot - 1], folders[slot - 1]);
}

const char* CMy3dEffect::GetRuntimeClass() const
{
    return kSlotClasses[m_nSlot - 1];
}

int CMy3dEffect::Save(CRecordWriter& out) const
{
    out.Tag(m_nSlot == 1 ? "$3d1$" : m_nSlot == 2 ? "$3d2$" : m_nSlot == 3 ? "$3d3$" : m_nSlot == 4 ? "$3d4$" : "$3d5$");
    return 1;
}

CEffect* CMy3dEffect::Clone() const
{
    auto* copy = new CMy3dEffect(m_nSlot);
    CopyTo(*copy);
    return copy;
}

namespace effects {

const std::vector<C3dKindInfo>& Named3dKinds()
{
    return kKinds;
}

C3dEffect* Create3dEffectForKind(int kindId)
{
    if (kindId == 991)
        return new CTest3d;
    if (kindId >= 6014 && kindId <= 6018)
        return new CMy3dEffect(kindId - 6013);
    for (const auto& kind : kKinds)
        if (kind.kindId == kindId)
            return new C3dNamedEffect(kind);
    return nullptr;
}

}  // namespace effects
