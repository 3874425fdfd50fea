// The folders beyond the document's own where class files are looked for.
#pragma once
#define IDD_SHARED_CLASS_PATHS 29470
#define IDC_SCP_LIST 1701
#define IDC_SCP_ADD 1702
#define IDC_SCP_REMOVE 1703
#define IDC_SCP_UP 1704
#define IDC_SCP_DOWN 1705
