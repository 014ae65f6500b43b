; The Windows installer: both programs with the DLLs they load, the
; catalogue, a Start-menu entry and an uninstaller.
; makensis -DVERSION=x.y.z -DDIST=<folder laid out by build.sh> -DOUTFILE=<setup.exe> installer.nsi
Unicode true
; 64-bit stub: the programs are 64-bit, and a 32-bit stub does not run
; where only 64-bit Windows programs can.
Target amd64-unicode

Name "Lintaro ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Lintaro"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lintaro"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Lintaro"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${DIST}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Lintaro"
  CreateShortcut "$SMPROGRAMS\Lintaro\Lintaro.lnk" "$INSTDIR\lintaro.exe"
  CreateShortcut "$SMPROGRAMS\Lintaro\Uninstall Lintaro.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lintaro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Lintaro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lintaro.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder chosen by the user may hold
; other files.
Section "Uninstall"
  SetShellVarContext all
  Delete "$INSTDIR\lintaro.exe"
  Delete "$INSTDIR\lintaro-cli.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\assets"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Lintaro\Lintaro.lnk"
  Delete "$SMPROGRAMS\Lintaro\Uninstall Lintaro.lnk"
  RMDir "$SMPROGRAMS\Lintaro"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
