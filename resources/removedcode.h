// The notice that lists the scripts taken out when a movie moves to
// ActionScript 3.
#pragma once
#define IDD_REMOVED_AS1_CODE 4742
#define IDC_RC_TEXT 1613
#define IDC_RC_COPY 30050
#define IDS_AS1_CODE_REMOVED 3959
