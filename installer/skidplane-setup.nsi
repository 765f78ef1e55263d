; SPDX-FileCopyrightText: 2026 Mirthwerk
; SPDX-License-Identifier: MIT

; skidplane-setup.exe: installs the Windows saver as Windows users expect. The
; data folder goes into Program Files, skidplane.scr into the 64-bit system
; folder where the Screen Saver settings list savers, an entry under the
; installed programs points at the uninstaller.
;
; Built by the windows-installer target (cmake/Windows.cmake), which defines:
;   VERSION      the product version, three numbers
;   SAVER        the skidplane.scr to install
;   DATA_DIR     the data folder to install
;   INPUTS_DIR   data_files.nsh, readme.txt and licence.txt, made by
;                installer_inputs.cmake
;   SOURCE_DIR   the repository, for the icon and the wizard picture
;   OUTFILE      the setup program to write
;
; Command line, besides the usual /S (silent) and /D=folder (last, unquoted):
;   setup:        /KEEPSAVER       leave the current screen saver as it is
;   uninstaller:  /REMOVESETTINGS  remove the user's settings too

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "${INPUTS_DIR}/data_files.nsh"

!define PRODUCT "3D Skidplane"
!define PUBLISHER "Mirthwerk"
!define WEB_ADDRESS "https://skidplane.example.org/"
!define SAVER_NAME "skidplane.scr"
!define UNINSTALLER "uninstall.exe"
!define SETTINGS_KEY "Software\Mirthwerk\Skidplane"
!define COMPANY_KEY "Software\Mirthwerk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skidplane"
!define DESKTOP_KEY "Control Panel\Desktop"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Mirthwerk\Skidplane"
; An upgrade offers the folder of the install it replaces.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PUBLISHER}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

; --- Pages -----------------------------------------------------------------------
!define MUI_ICON "${SOURCE_DIR}/resources/skidplane.ico"
!define MUI_UNICON "${SOURCE_DIR}/resources/skidplane.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SOURCE_DIR}/installer/wizard.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!define MUI_PAGE_HEADER_TEXT "Read me"
!define MUI_PAGE_HEADER_SUBTEXT "What ${PRODUCT} does and how to set it up."
!define MUI_LICENSEPAGE_TEXT_TOP "What the saver does, where it goes and how to change its settings:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Press Next to go on."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${INPUTS_DIR}/readme.txt"
!insertmacro MUI_PAGE_LICENSE "${INPUTS_DIR}/licence.txt"
!define MUI_COMPONENTSPAGE_TEXT_TOP "${PRODUCT} is added to the screen savers of Windows. It can also become your screen saver right away."
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_DIRECTORYPAGE_TEXT_TOP "The cars, the sky and the help page go into this folder; the saver itself goes into the system folder of Windows. When you choose another folder, the saver is told where it is."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_TEXT "Open the Screen Saver settings of Windows"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP "Your settings stay, for the next time you install ${PRODUCT}, unless you tick the box."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; --- The data files, one list for both directions ---------------------------------
!macro InstallDataFile NAME
  File "${DATA_DIR}/${NAME}"
!macroend
; From the folder in $R0: the setup's own files only, so that car packs the
; user added stay.
!macro RemoveDataFile NAME
  Delete "$R0\${NAME}"
!macroend

; --- The folders an install makes -------------------------------------------------------
; Leaves in $R1 the highest folder of $INSTDIR that does not exist yet, the one
; the install is about to make with all below it; "" when $INSTDIR exists.
Function FindFolderToMake
  StrCpy $R1 ""
  StrCpy $R2 $INSTDIR
  ${DoUntil} ${FileExists} "$R2\*.*"
    StrCpy $R1 $R2
    ${GetParent} $R2 $R2
    ${IfThen} $R2 == "" ${|} ${ExitDo} ${|}
  ${Loop}
FunctionEnd

; Removes the folder in $R0 and, up to the folder in $R1 that an install made,
; each folder above it, as far as they are empty.
!macro RemoveMadeFolders un
  Function ${un}RemoveMadeFolders
    StrCpy $R2 $R0
    ${Do}
      RMDir $R2
      ${IfThen} $R1 == "" ${|} ${ExitDo} ${|}
      ${IfThen} $R2 == $R1 ${|} ${ExitDo} ${|}
      ${GetParent} $R2 $R2
      ${IfThen} $R2 == "" ${|} ${ExitDo} ${|}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro RemoveMadeFolders ""
!insertmacro RemoveMadeFolders "un."

; --- Setup -------------------------------------------------------------------------
Section "-Saver and data" SecFiles
  Call FindFolderToMake
  Call RemoveEarlierInstall
  SetOutPath "$INSTDIR"
  !insertmacro SKID_DATA_FILES InstallDataFile
  File "/oname=$SYSDIR\${SAVER_NAME}" "${SAVER}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  Call WriteDataPath
  Call WriteUninstallEntry
SectionEnd

Section "Make it the current screen saver" SecCurrent
  Call MakeCurrentSaver
SectionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/KEEPSAVER" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecCurrent}
  ${EndIf}
FunctionEnd

; An install into another folder than the one before: what the earlier install
; put into its folder goes, and the folders it made as far as they are empty.
; The folder it made stays recorded when this install makes none of its own
; (an upgrade in place). Runs with $R1 from FindFolderToMake.
Function RemoveEarlierInstall
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R3 HKLM "${UNINSTALL_KEY}" "FolderMade"
  ${If} $R0 == $INSTDIR
    ${IfThen} $R1 == "" ${|} StrCpy $R1 $R3 ${|}
    Return
  ${EndIf}
  ${IfThen} $R0 == "" ${|} Return ${|}
  !insertmacro SKID_DATA_FILES RemoveDataFile
  Delete "$R0\${UNINSTALLER}"
  Push $R1
  StrCpy $R1 $R3
  Call RemoveMadeFolders
  Pop $R1
FunctionEnd

; The saver of every account of the PC finds its data through the machine's
; "dataPath"; a user's own one comes first, so the one an earlier setup wrote
; there for its folder goes. Runs before the uninstall entry is rewritten, so
; that it still names the folder of an earlier install.
Function WriteDataPath
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${SETTINGS_KEY}" "dataPath"
  ${If} $0 != ""
  ${AndIf} $1 == "$0\"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "dataPath"
  ${EndIf}
  WriteRegStr HKLM "${SETTINGS_KEY}" "dataPath" "$INSTDIR\"
FunctionEnd

Function WriteUninstallEntry
  SectionGetSize ${SecFiles} $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\${SAVER_NAME},-100"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "FolderMade" $R1
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
FunctionEnd

; Leaves $0 "1" when the value in $1 names our saver, long or short path.
!macro IsOurSaver un
  Function ${un}IsOurSaver
    Push $2
    StrCpy $0 0
    GetFullPathName /SHORT $2 "$SYSDIR\${SAVER_NAME}"
    ${If} $1 == "$SYSDIR\${SAVER_NAME}"
    ${OrIf} $1 == $2
      StrCpy $0 1
    ${EndIf}
    Pop $2
  FunctionEnd
!macroend
!insertmacro IsOurSaver ""
!insertmacro IsOurSaver "un."

; The choice it replaces is kept with the uninstall entry, for the uninstaller
; to put back. An upgrade finds its own saver chosen and keeps what was kept.
!macro RememberDesktopValue NAME
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "${NAME}"
  ${If} ${Errors}
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "Previous ${NAME}"
  ${Else}
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Previous ${NAME}" $2
  ${EndIf}
!macroend

Function MakeCurrentSaver
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  Call IsOurSaver
  ${If} $0 != 1
    !insertmacro RememberDesktopValue "SCRNSAVE.EXE"
    !insertmacro RememberDesktopValue "ScreenSaveActive"
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\${SAVER_NAME}"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  ; Tells the running session, not only the next one (SPI_SETSCREENSAVEACTIVE,
  ; SPIF_UPDATEINIFILE | SPIF_SENDCHANGE).
  System::Call "user32::SystemParametersInfoW(i 17, i 1, p 0, i 3)"
FunctionEnd

Function OpenScreenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; --- Uninstall -----------------------------------------------------------------------
Section "-un.Saver and data"
  Call un.RestoreScreenSaver
  Delete /REBOOTOK "$SYSDIR\${SAVER_NAME}"
  StrCpy $R0 $INSTDIR
  !insertmacro SKID_DATA_FILES RemoveDataFile
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: car packs the user added stay.
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "FolderMade"
  Call un.RemoveMadeFolders
  DeleteRegValue HKLM "${SETTINGS_KEY}" "dataPath"
  DeleteRegKey /ifempty HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "${COMPANY_KEY}"
  ; "dataPath" is the setup's, not the user's, when it names this folder.
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "dataPath"
  ${If} $0 == "$INSTDIR\"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "dataPath"
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${COMPANY_KEY}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my settings too" SecRemoveSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${COMPANY_KEY}"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecRemoveSettings}
  ${EndIf}
FunctionEnd

!macro RestoreDesktopValue NAME
  ClearErrors
  ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "Previous ${NAME}"
  ${If} ${Errors}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "${NAME}"
  ${Else}
    WriteRegStr HKCU "${DESKTOP_KEY}" "${NAME}" $2
  ${EndIf}
!macroend

; Only while the user still has our saver chosen: a choice made since is theirs.
Function un.RestoreScreenSaver
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  Call un.IsOurSaver
  ${If} $0 != 1
    Return
  ${EndIf}
  !insertmacro RestoreDesktopValue "SCRNSAVE.EXE"
  !insertmacro RestoreDesktopValue "ScreenSaveActive"
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${IfNot} ${Errors}
    IntOp $2 $2 + 0
    System::Call "user32::SystemParametersInfoW(i 17, i r2, p 0, i 3)"
  ${EndIf}
FunctionEnd
