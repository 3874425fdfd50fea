// The preloader chooser.
#pragma once
#define IDD_PRELOADER 4659
#define IDC_PRE_LIST 1698
#define IDC_PRE_PARAMETERS 1645
