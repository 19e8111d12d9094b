; The Windows installer of trisecant, for Debian's makensis. It installs the
; package folder for every user of the machine into Program Files, adds a
; Start-menu entry and an entry in the list of installed programs, and writes
; an uninstaller that removes exactly what was installed. /S runs either
; silently.
;
; scripts/package-windows.sh defines, on makensis's command line:
;   VERSION              the program's version, three numbers (1.0.0)
;   PUBLISHER            who publishes it
;   ICON                 the program's icon (.ico)
;   INSTALL_FILES        an include file: SetOutPath and File for every file
;   UNINSTALL_FILES      an include file: Delete and RMDir for the same
;   ESTIMATED_SIZE_KB    the installed size, for the list of programs
;   OUTFILE              the installer to write

Unicode true
; A 64-bit installer for a 64-bit program: Program Files and the registry
; are the native ones, with no WOW64 redirection to undo.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\trisecant"
!define SHORTCUT "$SMPROGRAMS\trisecant.lnk"

Name "trisecant ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\trisecant"
BrandingText "trisecant ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 ProductName "trisecant"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileDescription "trisecant ${VERSION} setup"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 LegalCopyright "MIT License, the trisecant authors"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_TEXT "trisecant is installed. Start it from the Start menu; it writes result.txt into your Documents folder."

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The Start-menu entry and the registry entry belong to the machine, as the
; files in Program Files do.
Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "trisecant"
  !include "${INSTALL_FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The program writes result.txt into its working directory. The entry
  ; starts it in the Documents folder of whoever starts it: the shortcut
  ; takes $OUTDIR as its working directory, and Windows expands the
  ; variable when the entry is started.
  StrCpy $OUTDIR "%USERPROFILE%\Documents"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\trisecant.exe" "" "$INSTDIR\trisecant.exe" 0 SW_SHOWNORMAL "" \
    "Triangle secant method on a system of two nonlinear equations"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "trisecant"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\trisecant.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder that still holds
; something else (a file the user saved there) stays.
Section "Uninstall"
  Delete "${SHORTCUT}"
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
