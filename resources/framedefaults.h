// The frame duration dialog's "Default Settings..." and the dialog it opens.
#pragma once
#define IDD_FRAME_DURATION_DEFAULTS 4544
#define IDC_FRAME_DURATION_DEFAULTS 1719
#define IDC_FRAME_DURATION_HELP 1674
// The help page the help button opens ("Context Help\frameduration.htm").
#define IDS_FRAME_DURATION_HELP 827
// The Numeric Transform window's help page.
#define IDS_NUMERIC_TRANSFORM_HELP 878
