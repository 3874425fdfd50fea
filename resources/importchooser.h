// File > Import...: which kind of file to import.
#pragma once
#define IDD_MENU_IMPORT 4594
#define IDC_IMPORT_KIND_IMAGE 31400
#define IDC_IMPORT_KIND_GIF 31401
#define IDC_IMPORT_KIND_SWF 31402
#define IDC_IMPORT_KIND_VIDEO 31403
#define IDC_IMPORT_KIND_VECTOR 31404
#define IDC_IMPORT_KIND_3D 31405
