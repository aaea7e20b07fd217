; The installer's and the uninstaller's Thai, written for Horvane in place of NSIS's stock
; translation: each page's texts before its page, and NSIS's own strings (buttons, captions,
; the details list) after the language is loaded. $(^Name) is the program's Thai name.

!macro HORVANE_PAGE_TEXTS_WELCOME
  !define MUI_WELCOMEPAGE_TITLE "ยินดีต้อนรับสู่การติดตั้ง$\r$\n$(^Name)"
  !define MUI_WELCOMEPAGE_TEXT "ตัวติดตั้งนี้จะติดตั้งโปรแกรม $(^Name) รุ่น ${VERSION} ลงในเครื่องนี้ ให้ผู้ใช้ทุกคนของเครื่องใช้ได้$\r$\n$\r$\nหากเปิดโปรแกรมนี้ค้างไว้ กรุณาปิดก่อนเริ่มติดตั้ง$\r$\n$\r$\nกด ถัดไป เพื่อดำเนินการต่อ"
!macroend

!macro HORVANE_PAGE_TEXTS_LICENCE
  !define MUI_PAGE_HEADER_TEXT "สัญญาอนุญาต"
  !define MUI_PAGE_HEADER_SUBTEXT "สิทธิ์ในการใช้ แจกจ่าย และแก้ไขโปรแกรม และที่มาของแต่ละส่วน"
  !define MUI_LICENSEPAGE_TEXT_TOP "กดปุ่ม Page Down เพื่ออ่านส่วนถัดไป"
  !define MUI_LICENSEPAGE_TEXT_BOTTOM "สัญญาอนุญาตเหล่านี้ให้สิทธิ์แก่ท่าน ไม่ได้ขอให้ท่านตกลงสิ่งใดก่อนติดตั้ง สำเนาของข้อความนี้จะอยู่ในโฟลเดอร์ที่ติดตั้ง (NOTICE.txt)"
  !define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!macroend

!macro HORVANE_PAGE_TEXTS_DIRECTORY
  !define MUI_PAGE_HEADER_TEXT "เลือกที่ติดตั้ง"
  !define MUI_PAGE_HEADER_SUBTEXT "เลือกโฟลเดอร์ที่จะติดตั้งโปรแกรม $(^Name)"
  !define MUI_DIRECTORYPAGE_TEXT_TOP "โปรแกรมจะติดตั้งลงในโฟลเดอร์ข้างล่างนี้ หากต้องการติดตั้งที่อื่น กด เลือกโฟลเดอร์ แล้วเลือกโฟลเดอร์ที่ต้องการ$\r$\n$\r$\nกด ติดตั้ง เพื่อเริ่มติดตั้ง"
  !define MUI_DIRECTORYPAGE_TEXT_DESTINATION "โฟลเดอร์ที่จะติดตั้ง"
!macroend

!macro HORVANE_PAGE_TEXTS_INSTALLING
  !define MUI_PAGE_HEADER_TEXT "กำลังติดตั้ง"
  !define MUI_PAGE_HEADER_SUBTEXT "กรุณารอสักครู่ ระหว่างที่คัดลอกไฟล์ของโปรแกรม"
  !define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "ติดตั้งเสร็จแล้ว"
  !define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "ติดตั้งโปรแกรมครบทุกไฟล์เรียบร้อยแล้ว"
  !define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "ติดตั้งไม่สำเร็จ"
  !define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "การติดตั้งหยุดลงก่อนเสร็จ"
!macroend

!macro HORVANE_PAGE_TEXTS_FINISH
  !define MUI_FINISHPAGE_TITLE "ติดตั้งโปรแกรม$\r$\n$(^Name) เสร็จแล้ว"
  !define MUI_FINISHPAGE_TEXT "เปิดโปรแกรมได้จากเมนู Start ที่ชื่อ $(^Name)$\r$\n$\r$\nกด เสร็จสิ้น เพื่อปิดตัวติดตั้ง"
  !define MUI_FINISHPAGE_BUTTON "เสร็จสิ้น"
!macroend

!macro HORVANE_PAGE_TEXTS_UNINSTALL_CONFIRM
  !define MUI_PAGE_HEADER_TEXT "ถอนการติดตั้ง $(^Name)"
  !define MUI_PAGE_HEADER_SUBTEXT "นำโปรแกรมออกจากเครื่องนี้"
  !define MUI_UNCONFIRMPAGE_TEXT_TOP "โปรแกรมจะถูกนำออกจากโฟลเดอร์ข้างล่างนี้ พร้อมทางลัดในเมนู Start รูปภาพที่ท่านบันทึกไว้ และการตั้งค่าของผู้ใช้แต่ละคน (ขนาดหน้าต่าง โฟลเดอร์ที่บันทึกรูปล่าสุด) จะยังอยู่ครบ$\r$\n$\r$\nกด ถอนการติดตั้ง เพื่อเริ่ม"
  !define MUI_UNCONFIRMPAGE_TEXT_LOCATION "ถอนการติดตั้งจาก"
!macroend

; (MUI leaves these defined after the installer's page.)
!macro HORVANE_UNDEFINE NAME
  !ifdef ${NAME}
    !undef ${NAME}
  !endif
!macroend

!macro HORVANE_PAGE_TEXTS_UNINSTALLING
  !insertmacro HORVANE_UNDEFINE MUI_INSTFILESPAGE_FINISHHEADER_TEXT
  !insertmacro HORVANE_UNDEFINE MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT
  !insertmacro HORVANE_UNDEFINE MUI_INSTFILESPAGE_ABORTHEADER_TEXT
  !insertmacro HORVANE_UNDEFINE MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT
  !define MUI_PAGE_HEADER_TEXT "กำลังถอนการติดตั้ง"
  !define MUI_PAGE_HEADER_SUBTEXT "กรุณารอสักครู่ ระหว่างที่ลบไฟล์ของโปรแกรม"
  !define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "ถอนการติดตั้งเสร็จแล้ว"
  !define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "นำโปรแกรมออกจากเครื่องนี้เรียบร้อยแล้ว"
  !define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "ถอนการติดตั้งไม่สำเร็จ"
  !define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "การถอนการติดตั้งหยุดลงก่อนเสร็จ"
!macroend

!macro HORVANE_NSIS_TEXTS
  LangString ^SetupCaption ${LANG_THAI} "ติดตั้ง $(^Name)"
  LangString ^UninstallCaption ${LANG_THAI} "ถอนการติดตั้ง $(^Name)"
  LangString ^LicenseSubCaption ${LANG_THAI} ": สัญญาอนุญาต"
  LangString ^DirSubCaption ${LANG_THAI} ": ที่ติดตั้ง"
  LangString ^InstallingSubCaption ${LANG_THAI} ": กำลังติดตั้ง"
  LangString ^CompletedSubCaption ${LANG_THAI} ": เสร็จแล้ว"
  LangString ^ConfirmSubCaption ${LANG_THAI} ": ยืนยัน"
  LangString ^UninstallingSubCaption ${LANG_THAI} ": กำลังถอนการติดตั้ง"
  LangString ^UnCompletedSubCaption ${LANG_THAI} ": เสร็จแล้ว"
  LangString ^BackBtn ${LANG_THAI} "< ย้อนกลับ"
  LangString ^NextBtn ${LANG_THAI} "ถัดไป >"
  LangString ^InstallBtn ${LANG_THAI} "ติดตั้ง"
  LangString ^UninstallBtn ${LANG_THAI} "ถอนการติดตั้ง"
  LangString ^CancelBtn ${LANG_THAI} "ยกเลิก"
  LangString ^CloseBtn ${LANG_THAI} "ปิด"
  LangString ^BrowseBtn ${LANG_THAI} "เลือกโฟลเดอร์..."
  LangString ^ShowDetailsBtn ${LANG_THAI} "แสดงรายละเอียด"
  LangString ^Completed ${LANG_THAI} "เสร็จแล้ว"
  LangString ^SpaceRequired ${LANG_THAI} "เนื้อที่ที่ต้องใช้: "
  LangString ^SpaceAvailable ${LANG_THAI} "เนื้อที่ว่าง: "
  LangString ^DirBrowseText ${LANG_THAI} "เลือกโฟลเดอร์ที่จะติดตั้ง $(^NameDA):"
  LangString ^UnDirBrowseText ${LANG_THAI} "เลือกโฟลเดอร์ที่จะถอนการติดตั้ง $(^NameDA):"
  LangString ^OutputFolder ${LANG_THAI} "โฟลเดอร์: "
  LangString ^Extract ${LANG_THAI} "คัดลอก: "
  LangString ^CreateShortcut ${LANG_THAI} "สร้างทางลัด: "
  LangString ^CreatedUninstaller ${LANG_THAI} "สร้างตัวถอนการติดตั้ง: "
  LangString ^Delete ${LANG_THAI} "ลบไฟล์: "
  LangString ^RemoveFolder ${LANG_THAI} "ลบโฟลเดอร์: "
  LangString ^CopyDetails ${LANG_THAI} "คัดลอกรายละเอียดไปยังคลิปบอร์ด"
  LangString ^Byte ${LANG_THAI} "B"
!macroend
