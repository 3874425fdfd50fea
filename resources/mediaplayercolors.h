// The six colours of a media player's or slide show's controls.
#pragma once
#define IDD_MEDIA_PLAYER_COLORS 4791
#define IDC_MPC_DISPLAY 4792
#define IDC_MPC_COMPONENT 4793
#define IDC_MPC_BASE 4794
#define IDC_MPC_CONTROL1 4795
#define IDC_MPC_CONTROL2 4796
#define IDC_MPC_CONTROL3 4797
