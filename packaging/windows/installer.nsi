; The Windows installer: both programs with the DLLs they load, the
; catalogue, a Start-menu entry and an uninstaller; "only for me" (no
; administrator rights: the user's own Programs folder and HKCU) or "for
; everyone" (Program Files and HKLM, with administrator rights).
; makensis -DVERSION=x.y.z -DDIST=<folder laid out by build.sh> -DOUTFILE=<setup.exe> installer.nsi
; Silent: /S /CURRENTUSER or /S /ALLUSERS (the latter from an administrator
; prompt), optionally /D=C:\Folder last. Without either, a silent install is
; for everyone when it runs as administrator, else only for the user.
Unicode true
; 64-bit stub: the programs are 64-bit, and a 32-bit stub does not run
; where only 64-bit Windows programs can.
Target amd64-unicode

!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh

Name "Lintaro ${VERSION}"
OutFile "${OUTFILE}"
; A user without administrator rights can install for himself; "for
; everyone" starts the installer again with elevation.
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lintaro"
; Windows' own error for "run this as administrator".
!define ERROR_ELEVATION_REQUIRED 740

Var AllUsers       ; 1: for everyone, 0: only for me
Var ModeGiven      ; 1: /ALLUSERS or /CURRENTUSER on the command line
Var DirGiven       ; 1: /D= on the command line
Var OnlyMeButton
Var EveryoneButton

Page custom ModePage ModePageLeave
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; --- the install mode, shared by installer and uninstaller ------------------

!macro IS_ADMIN result
  ; With RequestExecutionLevel user, "Admin" only for an elevated process.
  UserInfo::GetAccountType
  Pop ${result}
  ${If} ${result} == "Admin"
    StrCpy ${result} 1
  ${Else}
    StrCpy ${result} 0
  ${EndIf}
!macroend

!macro READ_MODE_OPTIONS
  ${GetParameters} $R0
  StrCpy $ModeGiven 0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeGiven 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
    StrCpy $ModeGiven 1
  ${EndIf}
!macroend

!macro APPLY_MODE
  ${If} $AllUsers == 1
    SetShellVarContext all
    SetRegView 64
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

!macro DEFAULT_DIR
  ${If} $DirGiven == 0
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Lintaro"
    ${Else}
      ; Where Windows puts programs installed for one user.
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Lintaro"
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}
  !insertmacro IS_ADMIN $0
  StrCpy $AllUsers $0
  !insertmacro READ_MODE_OPTIONS
  ${If} $AllUsers == 1
  ${AndIf} $0 == 0
  ${AndIf} ${Silent}
    ; A silent install cannot ask for elevation.
    SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
    Abort
  ${EndIf}
  !insertmacro APPLY_MODE
  !insertmacro DEFAULT_DIR
FunctionEnd

Function ModePage
  ${If} $ModeGiven == 1
    Abort  ; chosen on the command line (or by the elevated restart)
  ${EndIf}
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Install Lintaro for:"
  Pop $0
  ${NSD_CreateRadioButton} 10u 30u 100% 12u "Only for me (no administrator rights needed)"
  Pop $OnlyMeButton
  ${NSD_CreateRadioButton} 10u 48u 100% 12u "For everyone on this computer (asks for administrator rights)"
  Pop $EveryoneButton
  ${If} $AllUsers == 1
    ${NSD_Check} $EveryoneButton
  ${Else}
    ${NSD_Check} $OnlyMeButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $EveryoneButton $AllUsers
  ${If} $AllUsers == ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  !insertmacro IS_ADMIN $0
  ${If} $AllUsers == 1
  ${AndIf} $0 == 0
    ; Start again elevated; this instance ends.
    ClearErrors
    ExecShell "runas" "$EXEPATH" "/ALLUSERS"
    ${If} ${Errors}
      MessageBox MB_ICONEXCLAMATION "Installing for everyone needs administrator rights. Choose $\"Only for me$\", or ask your administrator."
      Abort
    ${EndIf}
    Quit
  ${EndIf}
  !insertmacro APPLY_MODE
  !insertmacro DEFAULT_DIR
FunctionEnd

Section "Lintaro"
  SetOutPath "$INSTDIR"
  File /r "${DIST}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Lintaro"
  CreateShortcut "$SMPROGRAMS\Lintaro\Lintaro.lnk" "$INSTDIR\lintaro.exe"
  CreateShortcut "$SMPROGRAMS\Lintaro\Uninstall Lintaro.lnk" "$INSTDIR\Uninstall.exe"

  ${If} $AllUsers == 1
    StrCpy $R0 "/ALLUSERS"
  ${Else}
    StrCpy $R0 "/CURRENTUSER"
  ${EndIf}
  ; SHCTX: HKLM after SetShellVarContext all, HKCU after current.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Lintaro"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Lintaro"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lintaro.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" $R0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S $R0'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The uninstaller takes its mode from the entry that started it; without
; one, from which entry names its folder.
Function un.onInit
  StrCpy $AllUsers 1
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 0
  ${EndIf}
  !insertmacro READ_MODE_OPTIONS
  !insertmacro IS_ADMIN $0
  ${If} $AllUsers == 1
  ${AndIf} $0 == 0
    ${If} ${Silent}
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Abort
    ${EndIf}
    ; The uninstaller runs as a copy; the elevated one must know the folder.
    ExecShell "runas" "$EXEPATH" "/ALLUSERS _?=$INSTDIR"
    Quit
  ${EndIf}
  !insertmacro APPLY_MODE
FunctionEnd

; Only what the installer put there: a folder chosen by the user may hold
; other files.
Section "Uninstall"
  Delete "$INSTDIR\lintaro.exe"
  Delete "$INSTDIR\lintaro-cli.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\assets"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Lintaro\Lintaro.lnk"
  Delete "$SMPROGRAMS\Lintaro\Uninstall Lintaro.lnk"
  RMDir "$SMPROGRAMS\Lintaro"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
