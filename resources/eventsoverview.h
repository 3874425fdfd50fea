// The "Actions and Sounds Overview" dialog.
#pragma once
#define IDD_EVENTS_OVERVIEW 396
#define IDC_EVENTS_LIST 1157
#define IDC_EVENTS_THUMBNAIL 1225
#define IDC_EVENTS_NOTE 1391
#define IDC_EVENTS_ADD 1663
#define IDC_EVENTS_HELP 1674
#define IDS_EVENTS_HELP_PAGE 21790
