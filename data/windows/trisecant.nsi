; The Windows installer of trisecant, for Debian's makensis (UTF-8, read with
; -INPUTCHARSET UTF8). It installs the package folder for every user of the
; machine into Program Files, adds a Start-menu entry and an entry in the list
; of installed programs, and writes an uninstaller that removes exactly what
; was installed. Both refuse to touch the files while trisecant runs, and
; speak the program's languages. /S runs either silently.
;
; scripts/package-windows.sh defines, on makensis's command line:
;   VERSION              the program's version, three numbers (1.0.0)
;   PUBLISHER            who publishes it
;   APP_ID               the program's id; its running mark is named after it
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
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\trisecant"
!define SHORTCUT "$SMPROGRAMS\trisecant.lnk"
; The mutex that a running trisecant holds (platform/running_mark_windows.cpp).
!define RUNNING_MARK "Global\${APP_ID}"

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
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
; "Run trisecant", ticked: the program starts as from its Start-menu entry.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunFromStartMenuEntry

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program's languages; the first is the one for everyone else.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Russian"

LangString FinishText ${LANG_ENGLISH} "trisecant is installed. Start it from the Start menu; it writes result.txt into your Documents folder."
LangString FinishText ${LANG_GERMAN} "trisecant ist installiert. Starten Sie es über das Startmenü; es schreibt result.txt in Ihren Ordner „Dokumente“."
LangString FinishText ${LANG_FRENCH} "trisecant est installé. Lancez-le depuis le menu Démarrer ; il écrit result.txt dans votre dossier Documents."
LangString FinishText ${LANG_SPANISH} "trisecant está instalado. Inícielo desde el menú Inicio; escribe result.txt en su carpeta Documentos."
LangString FinishText ${LANG_RUSSIAN} "trisecant установлен. Запускайте его из меню «Пуск»; он записывает result.txt в папку «Документы»."

LangString RunningInstall ${LANG_ENGLISH} "trisecant is running, so its files cannot be replaced. Close trisecant and click Retry, or click Cancel to stop without changing anything."
LangString RunningInstall ${LANG_GERMAN} "trisecant läuft gerade, daher können seine Dateien nicht ersetzt werden. Schließen Sie trisecant und klicken Sie auf „Wiederholen“, oder klicken Sie auf „Abbrechen“, um nichts zu ändern."
LangString RunningInstall ${LANG_FRENCH} "trisecant est en cours d'exécution : ses fichiers ne peuvent pas être remplacés. Fermez trisecant et cliquez sur « Réessayer », ou sur « Annuler » pour arrêter sans rien changer."
LangString RunningInstall ${LANG_SPANISH} "trisecant se está ejecutando, por lo que sus archivos no se pueden reemplazar. Cierre trisecant y haga clic en «Reintentar», o en «Cancelar» para salir sin cambiar nada."
LangString RunningInstall ${LANG_RUSSIAN} "trisecant запущен, поэтому его файлы нельзя заменить. Закройте trisecant и нажмите «Повторить» или нажмите «Отмена», чтобы ничего не менять."

LangString RunningUninstall ${LANG_ENGLISH} "trisecant is running, so its files cannot be removed. Close trisecant and click Retry, or click Cancel to stop without changing anything."
LangString RunningUninstall ${LANG_GERMAN} "trisecant läuft gerade, daher können seine Dateien nicht entfernt werden. Schließen Sie trisecant und klicken Sie auf „Wiederholen“, oder klicken Sie auf „Abbrechen“, um nichts zu ändern."
LangString RunningUninstall ${LANG_FRENCH} "trisecant est en cours d'exécution : ses fichiers ne peuvent pas être supprimés. Fermez trisecant et cliquez sur « Réessayer », ou sur « Annuler » pour arrêter sans rien changer."
LangString RunningUninstall ${LANG_SPANISH} "trisecant se está ejecutando, por lo que sus archivos no se pueden eliminar. Cierre trisecant y haga clic en «Reintentar», o en «Cancelar» para salir sin cambiar nada."
LangString RunningUninstall ${LANG_RUSSIAN} "trisecant запущен, поэтому его файлы нельзя удалить. Закройте trisecant и нажмите «Повторить» или нажмите «Отмена», чтобы ничего не менять."

; The language of the texts, chosen as the program chooses its own: the
; first of the user's display languages, in the order of Windows' settings,
; that it has ("de-AT" is German); English when it has none of them.
; GetUserPreferredUILanguages(MUI_LANGUAGE_NAME) gives the names one after
; another, each ended by a zero, the list by another.
!macro CHOOSE_LANGUAGE un
Function ${un}ChooseLanguage
  System::Call 'kernel32::GetUserPreferredUILanguages(i 8, *i .r0, p 0, *i 0 r1) i .r2'
  ${If} $2 = 0
  ${OrIf} $1 = 0
    Return
  ${EndIf}
  IntOp $3 $1 * 2
  System::Alloc $3
  Pop $3
  System::Call 'kernel32::GetUserPreferredUILanguages(i 8, *i .r0, p r3, *i r1 r1) i .r2'
  StrCpy $4 $3
  StrCpy $7 ""
  ${If} $2 <> 0
    ${Do}
      System::Call 'kernel32::lstrcpynW(w .r5, p r4, i 86)'
      ${If} $5 == ""
        ${ExitDo}
      ${EndIf}
      StrCpy $6 "$5-" 3
      ${Switch} $6
        ${Case} "en-"
          StrCpy $7 ${LANG_ENGLISH}
          ${Break}
        ${Case} "de-"
          StrCpy $7 ${LANG_GERMAN}
          ${Break}
        ${Case} "fr-"
          StrCpy $7 ${LANG_FRENCH}
          ${Break}
        ${Case} "es-"
          StrCpy $7 ${LANG_SPANISH}
          ${Break}
        ${Case} "ru-"
          StrCpy $7 ${LANG_RUSSIAN}
          ${Break}
      ${EndSwitch}
      ${If} $7 != ""
        ${ExitDo}
      ${EndIf}
      StrLen $6 $5
      IntOp $6 $6 + 1
      IntOp $6 $6 * 2
      IntPtrOp $4 $4 + $6
    ${Loop}
  ${EndIf}
  System::Free $3
  ${If} $7 == ""
    StrCpy $7 ${LANG_ENGLISH}
  ${EndIf}
  StrCpy $LANGUAGE $7
FunctionEnd
!macroend
!insertmacro CHOOSE_LANGUAGE ""
!insertmacro CHOOSE_LANGUAGE "un."

; Waits while trisecant runs: the user closes it and clicks Retry, or clicks
; Cancel. Leaves "running" on the stack when the user cancelled (silently:
; at once), "" when trisecant does not run. A mark that exists but that this
; user may not open (another user's program) counts as running too.
!macro WAIT_WHILE_RUNNING un message
Function ${un}WaitWhileRunning
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0 ?e'
    Pop $1
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 5
      Push ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${message})" /SD IDCANCEL IDRETRY retry
    Push "running"
    Return
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_WHILE_RUNNING "" RunningInstall
!insertmacro WAIT_WHILE_RUNNING "un." RunningUninstall

; Stops with exit code 2 and nothing changed when trisecant runs and the user
; does not close it: before the first page (Quit), and again just before the
; files are touched, since it may have been started meanwhile (Abort).
!macro STOP_WHILE_RUNNING un how
  Call ${un}WaitWhileRunning
  Pop $0
  ${If} $0 != ""
    SetErrorLevel 2
    ${how}
  ${EndIf}
!macroend

; The Start-menu entry and the registry entry belong to the machine, as the
; files in Program Files do.
Function .onInit
  SetShellVarContext all
  SetRegView 64
  Call ChooseLanguage
  !insertmacro STOP_WHILE_RUNNING "" Quit
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  Call un.ChooseLanguage
  !insertmacro STOP_WHILE_RUNNING "un." Quit
FunctionEnd

; Opening the Start-menu entry starts the program exactly as the entry does,
; in the Documents folder of whoever runs it.
Function RunFromStartMenuEntry
  ExecShell "open" "${SHORTCUT}"
FunctionEnd

Section "trisecant"
  !insertmacro STOP_WHILE_RUNNING "" Abort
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
  !insertmacro STOP_WHILE_RUNNING "un." Abort
  Delete "${SHORTCUT}"
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
