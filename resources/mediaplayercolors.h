// The six colours of a media player's or slide show's controls.
#pragma once
#define IDD_MEDIA_PLAYER_COLORS 4698
#define IDC_MPC_DISPLAY 30011
#define IDC_MPC_COMPONENT 30012
#define IDC_MPC_BASE 30013
#define IDC_MPC_CONTROL1 30008
#define IDC_MPC_CONTROL2 30009
#define IDC_MPC_CONTROL3 30010
#define IDC_MPC_HELP 1674
#define IDS_PLAYER_COLOR_HELP_PAGE 6098
