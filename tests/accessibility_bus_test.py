#!/usr/bin/python3
"""What a screen reader meets on the accessibility bus, asked from outside as one asks.

Starts the real window under its own Xvfb, D-Bus session and AT-SPI bus and questions it
through pyatspi. Every question runs under a watchdog: a program that stops answering fails
the test at once instead of stalling it. Usage: accessibility_bus_test.py PROGRAM
"""
import ctypes, os, shutil, signal, subprocess, sys, tempfile, threading, time, unicodedata, unittest, warnings

PROGRAM = None
ANSWER_SECONDS = 5  # far more than any answer takes; a hung program never answers
ZERO_WIDTH_SPACE = '\u200b'


class Watchdog:
    """Kills the whole session and fails the run if the block takes too long."""

    def __init__(self, session, what):
        self.session, self.what = session, what

    def __enter__(self):
        self.timer = threading.Timer(ANSWER_SECONDS, self.expire)
        self.timer.start()

    def __exit__(self, *exc):
        self.timer.cancel()

    def expire(self):
        sys.stderr.write('FAIL: no answer within %d s to: %s\n' % (ANSWER_SECONDS, self.what))
        self.session.stop()
        os._exit(1)


class Session:
    """Xvfb, a D-Bus session with an AT-SPI bus, and the program, all private to this run."""

    program = None
    locale = 'C.UTF-8'

    def __init__(self):
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix='horvane-a11y-')
        os.environ['XDG_RUNTIME_DIR'] = self.runtime
        os.environ['HOME'] = self.runtime
        os.environ['DISPLAY'] = self.start_xvfb()
        dbus = self.spawn(['dbus-daemon', '--session', '--nofork', '--print-address=1'],
                          stdout=subprocess.PIPE)
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = dbus.stdout.readline().decode().strip()
        self.spawn(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        # The launcher names its bus on the session bus; the program asks for it at start.
        self.wait_for(lambda: self.bus_named('org.a11y.Bus'), 'the AT-SPI bus')

    def start_program(self):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LANG=self.locale)
        if 'ASAN_OPTIONS' in environment:
            # libxkbcommon-x11 hands strndup a keymap name without a terminating NUL, which
            # strict string checks report although strndup reads no further than told.
            environment['ASAN_OPTIONS'] += ':strict_string_checks=0'
        # What the program says goes to the test's log.
        self.program = self.spawn([PROGRAM], stderr=None, env=environment)

    def spawn(self, command, stderr=subprocess.DEVNULL, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, start_new_session=True,
                                   stderr=stderr, **options)
        self.processes.append(process)
        return process

    def start_xvfb(self):
        read, write = os.pipe()
        self.spawn(['Xvfb', '-displayfd', str(write), '-screen', '0', '1024x768x24',
                    '-nolisten', 'tcp', '-noreset'], pass_fds=(write,), stdout=subprocess.DEVNULL)
        os.close(write)
        number = b''
        while not number.endswith(b'\n'):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError('Xvfb did not start')
            number += chunk
        os.close(read)
        return ':' + number.strip().decode()

    def activate_window(self, lowest=False):
        """Gives the program's window the keyboard, as a window manager would on a click: the
        topmost that shows, or the lowest, the first the program showed."""
        x = ctypes.CDLL('libX11.so.6')
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.POINTER(ctypes.c_ulong)] * 2 + [
            ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        display = x.XOpenDisplay(None)
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x.XQueryTree(display, x.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                     ctypes.byref(children), ctypes.byref(count))
        attributes = ctypes.create_string_buffer(256)  # XWindowAttributes; map_state at byte 92
        for i in range(count.value):
            x.XGetWindowAttributes(display, children[i], attributes)
            if ctypes.c_int.from_buffer(attributes, 92).value == 2:  # IsViewable
                x.XSetInputFocus(display, children[i], 2, 0)  # RevertToParent, CurrentTime
                if lowest:
                    break
        x.XCloseDisplay(ctypes.c_void_p(display))

    @staticmethod
    def bus_named(name):
        return subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                               '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                               'string:' + name], capture_output=True, text=True).stdout.endswith('true\n')

    @staticmethod
    def holds(condition):
        # A window that closes while the tree is walked takes its objects with it mid-walk:
        # that is a state in passing, asked again.
        from gi.repository import GLib
        try:
            return condition()
        except GLib.GError:
            return False

    def wait_for(self, condition, what, seconds=30):
        deadline = time.monotonic() + seconds
        while not self.holds(condition):
            if self.program and self.program.poll() is not None:
                raise RuntimeError('the program ended while waiting for ' + what)
            if time.monotonic() > deadline:
                raise RuntimeError('timed out waiting for ' + what)
            time.sleep(0.05)

    def stop(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
            if process.stdout:
                process.stdout.close()
        self.processes = []
        shutil.rmtree(self.runtime, ignore_errors=True)


SESSION = None
pyatspi = None


def ask(what, question):
    """Runs one question to the program under the watchdog."""
    with Watchdog(SESSION, what):
        return question()


def events_for(seconds):
    """Lets the bus deliver events for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.01)


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == 'horvane':
            return application[0]
    return None


def find(root, role, name=None, test=lambda accessible: True):
    for accessible in walk(root):
        if accessible.getRole() == role and (name is None or accessible.name == name) and test(accessible):
            return accessible
    raise AssertionError('no accessible of role %s named %r' % (role, name))


def text_boxes():
    """The age box, and the edit line inside the sex box."""
    frame = window()
    sex_box = find(frame, pyatspi.ROLE_COMBO_BOX)
    sex_line = find(sex_box, pyatspi.ROLE_TEXT)
    return {'age box': find(frame, pyatspi.ROLE_TEXT, 'อายุ'), 'sex box': sex_line}


def set_text(accessible, text):
    ask('set text', lambda: accessible.queryEditableText().setTextContents(text))


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    ask('press', lambda: action.doAction(names.index('Press')))


# Keycodes of the X server's default keymap.
ALT_L, LATIN_M = 64, 58
SLASH, LATIN_R, LATIN_O, LATIN_K, LATIN_G = 61, 27, 32, 45, 42
CONTROL_L, SHIFT_L, LATIN_C, LATIN_P, LATIN_S, MENU, RETURN, ESCAPE = 37, 50, 54, 33, 39, 135, 36, 9
EQUAL, DIGIT_0, TAB, HOME, DOWN = 21, 19, 23, 110, 116
F6, LEFT, RIGHT, BRACKET_RIGHT, END = 72, 113, 114, 35, 115


def key_combination(*keycodes):
    """Presses the keys in order and lets them go in reverse, as fingers do, and as slowly:
    a screen reader tells a word's move from a character's by the keys it saw held."""
    from gi.repository import Atspi
    for keycode in keycodes:
        ask('key press', lambda: Atspi.generate_keyboard_event(keycode, None, Atspi.KeySynthType.PRESS))
        time.sleep(0.05)
    for keycode in reversed(keycodes):
        ask('key release', lambda: Atspi.generate_keyboard_event(keycode, None, Atspi.KeySynthType.RELEASE))
        time.sleep(0.05)


BOUNDARIES = ['CHAR', 'WORD_START', 'WORD_END', 'SENTENCE_START', 'SENTENCE_END', 'LINE_START',
              'LINE_END']
TEXTS = ['', '30', '๓๐', 'abc def', 'ชะตาของบุคคล', ' 25 ']


class BoundaryQuestions(unittest.TestCase):
    """Every boundary question a screen reader asks while the caret moves, at every offset."""

    def check_range(self, where, text, answer, start, end):
        self.assertTrue(0 <= start <= end <= len(text), '%s: range %d..%d' % (where, start, end))
        self.assertEqual(answer, text[start:end], where)

    def test_every_question_is_answered_sensibly(self):
        for box_name, box in text_boxes().items():
            for text in TEXTS:
                set_text(box, text)
                content = box.queryText()
                self.assertEqual(ask('text', lambda: content.getText(0, -1)), text)
                for offset in range(-1, len(text) + 2):
                    for boundary in BOUNDARIES:
                        kind = getattr(pyatspi, 'TEXT_BOUNDARY_' + boundary)
                        for method in ('getTextAtOffset', 'getTextBeforeOffset', 'getTextAfterOffset'):
                            where = '%s %r %s(%d, %s)' % (box_name, text, method, offset, boundary)
                            answer, start, end = ask(where, lambda: getattr(content, method)(offset, kind))
                            self.check_range(where, text, answer, start, end)
                            if method == 'getTextAtOffset' and 0 <= offset < len(text):
                                self.assertTrue(start <= offset < end, where)

    def test_words_are_the_ones_a_reader_sees(self):
        box = text_boxes()['age box']
        for text, words in [('abc def', ['abc ', 'def']), ('30', ['30']),
                            ('ชะตาของบุคคล', ['ชะตา', 'ของ', 'บุคคล'])]:
            set_text(box, text)
            content = box.queryText()
            seen, offset = [], 0
            while offset < len(text):
                answer, start, end = ask('word', lambda: content.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START))
                seen.append(answer)
                offset = end
            self.assertEqual(seen, words)
            # At the end, where the caret stands after typing, the last word.
            answer, _, _ = ask('word at end', lambda: content.getTextAtOffset(len(text), pyatspi.TEXT_BOUNDARY_WORD_START))
            self.assertEqual(answer, words[-1])

    def test_attribute_runs_cover_the_text(self):
        for box_name, box in text_boxes().items():
            for text in ['30', '200', 'หญิง']:
                set_text(box, text)
                content = box.queryText()
                for offset in range(len(text)):
                    _, start, end = ask('attribute run', lambda: content.getAttributeRun(offset, False))
                    self.assertTrue(start <= offset < end <= len(text),
                                    '%s %r run at %d: %d..%d' % (box_name, text, offset, start, end))


def grapheme_starts(text):
    """Where a character as a reader sees it may start: not before a combining mark, such as a
    Thai vowel above or a tone mark."""
    return {i for i in range(len(text) + 1)
            if i == 0 or i == len(text) or unicodedata.category(text[i]) not in ('Mn', 'Mc', 'Me')}


def with_text(root):
    """Every object under root that offers a text interface, with where it is."""
    found = []
    for accessible in walk(root):
        try:
            content = accessible.queryText()
        except NotImplementedError:
            continue
        where = '%s %r' % (ask('role', accessible.getRoleName), ask('name', lambda: accessible.name))
        found.append((where, content))
    return found


class TextEverywhere(unittest.TestCase):
    """Every text interface, in the window, the guide and the save dialog, answers every
    boundary question at every offset, and with whole characters: a question left unanswered
    freezes the screen reader with the program."""

    def check(self, where, content):
        text = ask(where + ' text', lambda: content.getText(0, -1))
        count = ask(where + ' count', lambda: content.characterCount)
        self.assertEqual(count, len(text), where)
        starts = grapheme_starts(text)
        for method in ('getTextAtOffset', 'getTextBeforeOffset', 'getTextAfterOffset'):
            for offset in list(range(len(text) + 3)) + [-1, -2, -3]:
                for boundary in BOUNDARIES:
                    kind = getattr(pyatspi, 'TEXT_BOUNDARY_' + boundary)
                    asked = '%s %s(%d, %s)' % (where, method, offset, boundary)
                    answer, start, end = ask(asked, lambda: getattr(content, method)(offset, kind))
                    self.assertTrue(0 <= start <= end <= len(text), '%s: %d..%d' % (asked, start, end))
                    self.assertEqual(answer, text[start:end], asked)
                    self.assertTrue(start in starts and end in starts,
                                    '%s: %r cuts a character' % (asked, answer))

    def check_all(self, root, what):
        found = with_text(root)
        for where, content in found:
            with self.subTest(where=where):
                self.check('%s: %s' % (what, where), content)
        return [where for where, _ in found]

    def test_every_text_answers_every_question(self):
        activate()
        frame = window()
        set_text(text_boxes()['sex box'], 'หญิง')
        set_text(text_boxes()['age box'], '27')
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
        events_for(0.5)
        self.check_all(frame, 'the window')

        activate()
        key_combination(Guide.F1)
        SESSION.wait_for(lambda: Guide.guide() is not None and
                         Guide.guide().getState().contains(pyatspi.STATE_SHOWING), 'the guide')
        self.check_all(Guide.guide(), 'the guide')
        SESSION.activate_window()
        key_combination(ESCAPE)
        SESSION.wait_for(lambda: not Guide.guide().getState().contains(pyatspi.STATE_SHOWING),
                         'the guide to close')

        open_save_dialog('หญิง', '27')
        found = self.check_all(save_dialog(), 'the save dialog')
        self.assertTrue(sum(1 for where in found if where.startswith('combo box')) >= 2, found)
        close_save_dialog()


class SaveDialog(unittest.TestCase):
    """Qt's save dialog, as a screen-reader user types a path into it."""

    def test_a_path_that_blocks_a_reader_does_not_block_the_dialog(self):
        # Reading the kernel's log waits for the next line for good; it may be shown by name.
        open_save_dialog('ชาย', '30')
        name = find(save_dialog(), pyatspi.ROLE_TEXT, 'ชื่อไฟล์')
        set_text(name, '')
        # Typed, as the dialog completes what is typed, and only that.
        for key in [SLASH, LATIN_P, LATIN_R, LATIN_O, LATIN_C, SLASH, LATIN_K, LATIN_M, LATIN_S, LATIN_G]:
            key_combination(key)
        events_for(1)
        self.assertTrue(ask('the name typed', lambda: name.queryText().getText(0, -1)).startswith('/proc/'))
        close_save_dialog()

    def test_the_file_name_is_said_selected_once_and_no_pane_in_english(self):
        told = []

        def note(event):
            told.append(event.source.name)
        pyatspi.Registry.registerEventListener(note, 'object:text-selection-changed')
        try:
            # Neither as the dialog opens, the news of the focus saying it selected,
            open_save_dialog('หญิง', '40')
            dialog = save_dialog()
            self.assertEqual([a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_LAYERED_PANE], [])
            name = find(dialog, pyatspi.ROLE_TEXT, 'ชื่อไฟล์')
            SESSION.wait_for(lambda: name.getState().contains(pyatspi.STATE_FOCUSED), 'the name')
            events_for(0.5)
            # nor round the dialog's Tab order, out of the name and back into it.
            for _ in range(11):
                key_combination(TAB)
            SESSION.wait_for(lambda: name.getState().contains(pyatspi.STATE_FOCUSED), 'the name again')
            events_for(0.5)
        finally:
            pyatspi.Registry.deregisterEventListener(note, 'object:text-selection-changed')
        self.assertNotIn('ชื่อไฟล์', told)
        close_save_dialog()


    def test_a_list_met_by_tab_is_told_with_its_current_item(self):
        """The news of the focus coming to a list comes before its item's, the last news a
        screen reader speaks; an item without a current one gets one."""
        open_save_dialog('ชาย', '30')
        dialog = save_dialog()
        focused = []

        def note(event):
            if event.detail1 == 1:
                focused.append(event.source.getRole())
        pyatspi.Registry.registerEventListener(note, 'object:state-changed:focused')
        try:
            # From the file name round the dialog's Tab order: the places, then the files.
            for tabs, role, name in [(9, pyatspi.ROLE_LIST, 'แถบข้าง'), (1, pyatspi.ROLE_TREE, 'ไฟล์')]:
                found = find(dialog, role, name)
                focused.clear()
                for _ in range(tabs):
                    key_combination(TAB)
                SESSION.wait_for(lambda: found.getState().contains(pyatspi.STATE_FOCUSED), name)
                events_for(0.5)
                self.assertIn(focused[-1:], [[pyatspi.ROLE_LIST_ITEM], [pyatspi.ROLE_TABLE_CELL]], name)
        finally:
            pyatspi.Registry.deregisterEventListener(note, 'object:state-changed:focused')
        close_save_dialog()


class SaveDialogPlaces(unittest.TestCase):
    """The list of places: the arrows choose one, Enter goes there."""

    def test_the_arrows_choose_a_place_and_enter_goes_there(self):
        open_save_dialog('ชาย', '30')
        dialog = save_dialog()
        places = find(dialog, pyatspi.ROLE_LIST, 'แถบข้าง')
        folder = find(dialog, pyatspi.ROLE_COMBO_BOX, 'บันทึกใน')
        shown = lambda: ask('folder', lambda: folder.queryText().getText(0, -1))
        first = shown()
        for _ in range(9):  # from the file name, round the dialog's Tab order
            key_combination(TAB)
        SESSION.wait_for(lambda: places.getState().contains(pyatspi.STATE_FOCUSED), 'the places focused')
        # The first place is the computer, the second the home folder the dialog is in.
        key_combination(DOWN)
        key_combination(HOME)
        events_for(0.5)
        self.assertEqual(shown(), first)
        key_combination(RETURN)
        SESSION.wait_for(lambda: shown() != first, 'another folder shown')
        self.assertIsNotNone(save_dialog())
        close_save_dialog()


def open_save_dialog(sex, age):
    """Predicts, and opens the save dialog with Ctrl+S."""
    activate()
    set_text(text_boxes()['sex box'], sex)
    set_text(text_boxes()['age box'], age)
    press(find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
    events_for(0.3)
    activate()
    key_combination(CONTROL_L, LATIN_S)
    SESSION.wait_for(lambda: save_dialog() is not None, 'the save dialog')


def close_save_dialog():
    SESSION.activate_window()
    key_combination(ESCAPE)
    SESSION.wait_for(lambda: save_dialog() is None, 'the save dialog to close')


def save_dialog():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == 'horvane':
            for frame in application:
                if frame is not None and frame.name == 'บันทึกรูปภาพ' and \
                        frame.getState().contains(pyatspi.STATE_SHOWING):
                    return frame
    return None


class Announcements(unittest.TestCase):
    """What the program tells the screen reader unasked: a prediction, an acknowledged Clear."""

    def setUp(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.note, 'object:state-changed:showing')
        frame = window()
        self.boxes = text_boxes()
        self.predict = find(frame, pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย')
        self.result = find(frame, pyatspi.ROLE_LABEL, None, lambda label: label.description.startswith('ผลการทำนาย'))
        activate()
        events_for(0.2)

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.note, 'object:state-changed:showing')

    def note(self, event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.heard.append(event.source.name)

    def heard_after(self, action):
        self.heard.clear()
        action()
        events_for(0.5)
        return list(self.heard)

    def fill_in(self, sex, age):
        set_text(self.boxes['sex box'], sex)
        set_text(self.boxes['age box'], age)

    def test_a_prediction_is_heard_once_with_its_whole_text(self):
        for focus in ['Predict', 'age box', 'sex box']:
            self.fill_in('ชาย', '30')
            target = self.predict if focus == 'Predict' else self.boxes[focus]
            ask('focus', lambda: target.queryComponent().grabFocus())
            SESSION.wait_for(lambda: target.getState().contains(pyatspi.STATE_FOCUSED), 'focus on ' + focus)
            heard = self.heard_after(lambda: key_combination(ALT_L, LATIN_M))
            self.assertEqual(len(heard), 1, 'focus on %s: heard %r' % (focus, heard))
            shown = ask('result', lambda: self.result.name)
            self.assertTrue(heard[0].startswith('ราหู     ชะตาของบุคคลชายหญิงผู้ใด'), heard[0])
            self.assertTrue(heard[0].endswith(' ฯ'), heard[0])
            self.assertNotIn(ZERO_WIDTH_SPACE, heard[0])
            self.assertEqual(heard[0], shown.replace(ZERO_WIDTH_SPACE, ''))

    def test_a_zoom_step_is_heard_and_every_control_is_found_where_it_is_drawn(self):
        """Ctrl+= says the new size, and the controls' extents grow with it; Ctrl+0 undoes both."""
        def extents():
            found = {}
            for accessible in walk(window()):
                if accessible.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX):
                    box = ask('extents', lambda: accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
                    found[accessible.name] = (box.width, box.height)
            return found
        designed = extents()
        self.assertEqual(len(designed), 4)
        heard = self.heard_after(lambda: key_combination(CONTROL_L, EQUAL))
        self.assertEqual(heard, ['ขนาด 125 เปอร์เซ็นต์'])
        zoomed = extents()
        for name, (width, height) in designed.items():
            self.assertAlmostEqual(zoomed[name][0], width * 1.25, delta=1, msg=name)
            self.assertAlmostEqual(zoomed[name][1], height * 1.25, delta=1, msg=name)
        heard = self.heard_after(lambda: key_combination(CONTROL_L, DIGIT_0))
        self.assertEqual(heard, ['ขนาด 100 เปอร์เซ็นต์'])
        self.assertEqual(extents(), designed)

    def test_clear_is_acknowledged(self):
        self.fill_in('หญิง', '2')
        self.heard_after(lambda: press(self.predict))
        clear = find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ลบ')
        heard = self.heard_after(lambda: press(clear))
        self.assertEqual(heard, ['ลบข้อมูลแล้ว'])

    def test_copies_are_confirmed(self):
        self.fill_in('ชาย', '30')
        self.heard_after(lambda: press(self.predict))
        for key, confirmation in [(LATIN_C, 'คัดลอกคำทำนายแล้ว'), (LATIN_P, 'คัดลอกรูปภาพแล้ว')]:
            heard = self.heard_after(lambda: key_combination(CONTROL_L, SHIFT_L, key))
            self.assertEqual(heard, [confirmation])

    def test_the_menu_key_opens_on_an_item_or_says_why_not(self):
        clear = find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ลบ')
        self.heard_after(lambda: press(clear))
        age = self.boxes['age box']
        ask('focus', lambda: age.queryComponent().grabFocus())
        SESSION.wait_for(lambda: age.getState().contains(pyatspi.STATE_FOCUSED), 'focus on the age box')
        # Said as a menu, which the toolkit's popup is not to a screen reader.
        heard = self.heard_after(lambda: key_combination(MENU))
        self.assertEqual(heard, ['เมนู คำทำนาย ยังไม่มีคำทำนาย กรุณาทำนายก่อนครับ'])
        key_combination(ESCAPE)
        self.fill_in('ชาย', '30')
        self.heard_after(lambda: press(self.predict))
        ask('focus', lambda: age.queryComponent().grabFocus())
        SESSION.wait_for(lambda: age.getState().contains(pyatspi.STATE_FOCUSED), 'focus on the age box')
        # The toolkit lists no popup among the application's windows: the item is met as the
        # screen reader meets it, by the focus moving onto it.
        focused = []
        def note_focus(event):
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                focused.append(event.source)
        pyatspi.Registry.registerEventListener(note_focus, 'object:state-changed:focused')
        try:
            self.assertEqual(self.heard_after(lambda: key_combination(MENU)), ['เมนู คำทำนาย'])
        finally:
            pyatspi.Registry.deregisterEventListener(note_focus, 'object:state-changed:focused')
        self.assertEqual([item.name for item in focused], ['คัดลอกคำทำนาย'])
        # Mnemonic; key sequence; shortcut: a screen reader speaks the shortcut.
        binding = ask('key binding', lambda: focused[0].queryAction().getKeyBinding(0))
        self.assertEqual(binding, ';;Ctrl+Shift+C')
        key_combination(ESCAPE)

    def test_the_window_is_not_said_active_while_its_menu_is_open(self):
        # A window activated as the menu opens would have a screen reader leave the menu; one
        # activated as it closes says where the focus is back.
        self.fill_in('ชาย', '30')
        self.heard_after(lambda: press(self.predict))
        activity = []

        def note(event):
            if event.source.getRole() == pyatspi.ROLE_FRAME:
                activity.append(event.type)
        for kind in ('window:activate', 'window:deactivate'):
            pyatspi.Registry.registerEventListener(note, kind)
        try:
            key_combination(MENU)
            events_for(0.5)
            opened = list(activity)
            activity.clear()
            key_combination(ESCAPE)
            events_for(0.5)
        finally:
            for kind in ('window:activate', 'window:deactivate'):
                pyatspi.Registry.deregisterEventListener(note, kind)
        self.assertNotIn('window:activate', opened)
        self.assertEqual(activity[-1:], ['window:activate'])

    def test_the_sex_box_list_leaves_the_window_active(self):
        # A window said inactive while the sex box's list is open would have a screen reader
        # leave the list unread.
        line = self.boxes['sex box']
        ask('focus', lambda: line.queryComponent().grabFocus())
        SESSION.wait_for(lambda: line.getState().contains(pyatspi.STATE_FOCUSED), 'the sex box focused')
        activity = []

        def note(event):
            if event.source.getRole() == pyatspi.ROLE_FRAME and event.source.name:
                activity.append(event.type)
        for kind in ('window:activate', 'window:deactivate'):
            pyatspi.Registry.registerEventListener(note, kind)
        try:
            key_combination(ALT_L, DOWN)
            events_for(1)
        finally:
            for kind in ('window:activate', 'window:deactivate'):
                pyatspi.Registry.deregisterEventListener(note, kind)
        key_combination(ESCAPE)
        self.assertNotIn('window:deactivate', activity)

    def test_a_warning_is_no_announcement(self):
        self.fill_in('ชาย', '0')
        heard = self.heard_after(lambda: press(self.predict))
        alert = find(pyatspi.Registry.getDesktop(0), pyatspi.ROLE_ALERT)
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON))
        SESSION.wait_for(lambda: not any(a.getRole() == pyatspi.ROLE_ALERT for a in walk(pyatspi.Registry.getDesktop(0))),
                         'the warning to close')
        self.assertEqual(heard, [])


class FocusAfterWarnings(unittest.TestCase):
    """After a warning the focus is in the box it names, a wrong age selected to be typed over,
    with no news of the selection ahead of the focus's, which a screen reader says first."""

    def test_each_warning_returns_to_the_box_to_fix(self):
        activate()
        told = []

        def note(event):
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                told.append(event.type)
        pyatspi.Registry.registerEventListener(note, 'object:text-selection-changed')
        self.addCleanup(pyatspi.Registry.deregisterEventListener, note, 'object:text-selection-changed')
        boxes = text_boxes()
        controls = {'sex box': find(window(), pyatspi.ROLE_COMBO_BOX), 'age box': boxes['age box'],
                    'Predict': find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย')}
        desktop = pyatspi.Registry.getDesktop(0)
        for sex, age, start, fix in [('', '', 'Predict', 'sex box'), ('', '30', 'age box', 'sex box'),
                                     ('แมว', '30', 'Predict', 'sex box'), ('ชาย', '', 'sex box', 'age box'),
                                     ('ชาย', '0', 'age box', 'age box'), ('หญิง', '2.5', 'Predict', 'age box')]:
            where = '%r %r from the %s' % (sex, age, start)
            set_text(boxes['sex box'], sex)
            set_text(boxes['age box'], age)
            focus = boxes['sex box'] if start == 'sex box' else controls[start]
            ask('focus', lambda: focus.queryComponent().grabFocus())
            SESSION.wait_for(lambda: focus.getState().contains(pyatspi.STATE_FOCUSED), 'focus: ' + where)
            key_combination(ALT_L, LATIN_M)
            SESSION.wait_for(lambda: any(a.getRole() == pyatspi.ROLE_ALERT for a in walk(desktop)), 'the warning')
            events_for(0.2)
            told.clear()
            press(find(find(desktop, pyatspi.ROLE_ALERT), pyatspi.ROLE_PUSH_BUTTON))
            SESSION.wait_for(lambda: not any(a.getRole() == pyatspi.ROLE_ALERT for a in walk(desktop)), 'it to close')
            activate()
            fixed = controls[fix]
            SESSION.wait_for(lambda: any(a.getState().contains(pyatspi.STATE_FOCUSED) for a in walk(fixed)),
                             'the focus on the %s after %s' % (fix, where))
            events_for(0.2)
            self.assertEqual(told, [], where)
            if fix == 'age box':
                selected = ask('selection', lambda: fixed.queryText().getSelection(0)) if age else (0, 0)
                self.assertEqual(tuple(selected), (0, len(age)), where)


class ReadingTheResult(unittest.TestCase):
    """The result read as a screen reader reads a text: by the lines on the screen, and by
    the same Thai words as the text box gives."""

    def pieces(self, content, length, boundary):
        found, offset = [], 0
        while offset < length:
            piece = ask('piece', lambda: content.getTextAtOffset(offset, boundary))
            found.append(tuple(piece))
            offset = max(piece[2], offset + 1)
        return found

    def test_by_screen_line_and_by_thai_word(self):
        activate()
        set_text(text_boxes()['sex box'], 'ชาย')
        set_text(text_boxes()['age box'], '30')
        press(find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
        result = find(window(), pyatspi.ROLE_LABEL, None, lambda label: label.description.startswith('ผลการทำนาย'))
        SESSION.wait_for(lambda: result.name.startswith('ราหู'), 'the prediction')
        content = result.queryText()
        text = ask('text', lambda: content.getText(0, -1))

        lines = self.pieces(content, len(text), pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertGreater(len(lines), 2)
        self.assertEqual(''.join(line for line, _, _ in lines), text)
        tops = []
        for line, start, end in lines:
            heights = {ask('extents', lambda: tuple(content.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)))[1]
                       for i in range(start, end)}
            self.assertEqual(len(heights), 1, 'line %r is drawn on more than one line' % line)
            tops.append(heights.pop())
        self.assertEqual(tops, sorted(set(tops)))

        words = [word for word, _, _ in self.pieces(content, len(text), pyatspi.TEXT_BOUNDARY_WORD_START)]
        age_box = text_boxes()['age box']
        set_text(age_box, text)
        in_text_box = age_box.queryText()
        self.assertEqual(words, [word for word, _, _ in self.pieces(in_text_box, len(text),
                                                                    pyatspi.TEXT_BOUNDARY_WORD_START)])
        self.assertIn('บุคคล', words)
        set_text(age_box, '')


    def test_f6_brings_a_caret_that_moves_by_character_word_and_line(self):
        """Out of the Tab order, the reading is reached by F6 and read by its caret, which
        the screen reader follows; Escape goes back where the user was."""
        activate()
        boxes = text_boxes()
        set_text(boxes['sex box'], 'ชาย')
        set_text(boxes['age box'], '30')
        press(find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
        result = find(window(), pyatspi.ROLE_LABEL, None, lambda label: label.description.startswith('ผลการทำนาย'))
        SESSION.wait_for(lambda: result.name.startswith('ราหู'), 'the prediction')
        ask('focus', lambda: boxes['age box'].queryComponent().grabFocus())
        SESSION.wait_for(lambda: boxes['age box'].getState().contains(pyatspi.STATE_FOCUSED), 'the age box')
        content = result.queryText()
        text = ask('text', lambda: content.getText(0, -1))
        top = lambda offset: ask('extents', lambda: content.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))[1]
        key_combination(F6)
        SESSION.wait_for(lambda: result.getState().contains(pyatspi.STATE_FOCUSED), 'the reading focused')
        caret = lambda: ask('caret', lambda: content.caretOffset)
        second_line = next(i for i in range(len(text)) if top(i) > top(0) and text[i] != ZERO_WIDTH_SPACE)
        # Each step from where the last one left the caret; ราหู ends in a vowel below its
        # consonant, which Right passes with it.
        for keys, where, expected in [
                ((RIGHT,), 'before า', lambda: 1),
                ((RIGHT,), 'before หู', lambda: 2),
                ((RIGHT,), 'after หู, vowel and all', lambda: 4),
                ((LEFT,), 'back before หู', lambda: 2),
                ((CONTROL_L, RIGHT), 'at the next word', lambda: text.index('ชะตา')),
                ((CONTROL_L, RIGHT), 'at the word after', lambda: text.index('ของ')),
                ((CONTROL_L, LEFT), 'back at the word before', lambda: text.index('ชะตา')),
                ((DOWN,), 'at the next line shown', lambda: second_line),
                ((RIGHT,), 'on in it', lambda: second_line + 1),
                ((HOME,), 'back at its start', lambda: second_line),
                ((CONTROL_L, HOME), 'at the start', lambda: 0),
                ((CONTROL_L, END), 'at the end', lambda: len(text))]:
            key_combination(*keys)
            events_for(0.2)
            self.assertEqual(caret(), expected(), where)
        # A shorter prediction made under the caret: the caret is at its start, not past its end.
        set_text(boxes['age box'], '1')
        key_combination(ALT_L, LATIN_M)
        SESSION.wait_for(lambda: not result.name.startswith('ราหู'), 'the new prediction')
        self.assertLess(ask('length', lambda: content.characterCount), len(text))
        self.assertEqual(caret(), 0)
        self.assertTrue(result.getState().contains(pyatspi.STATE_FOCUSED))
        key_combination(ESCAPE)
        SESSION.wait_for(lambda: boxes['age box'].getState().contains(pyatspi.STATE_FOCUSED), 'back in the age box')
        # Cleared under the caret, nothing is left to read there.
        key_combination(F6)
        SESSION.wait_for(lambda: result.getState().contains(pyatspi.STATE_FOCUSED), 'the reading again')
        key_combination(ALT_L, BRACKET_RIGHT)
        SESSION.wait_for(lambda: boxes['age box'].getState().contains(pyatspi.STATE_FOCUSED), 'the age box after ลบ')


class HeardOnce(unittest.TestCase):
    """Each change is told once: the focus coming into a filled box says its text selected."""

    def test_tab_selects_a_filled_box_without_news_before_the_focus(self):
        activate()
        boxes = text_boxes()
        set_text(boxes['sex box'], 'ชาย')
        set_text(boxes['age box'], '30')
        ask('focus', lambda: boxes['sex box'].queryComponent().grabFocus())
        SESSION.wait_for(lambda: boxes['sex box'].getState().contains(pyatspi.STATE_FOCUSED), 'the sex box focused')
        told = []

        def note(event):
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                told.append('%s %s' % (event.type, event.source.name))
        pyatspi.Registry.registerEventListener(note, 'object:text-selection-changed')
        try:
            for keys, into in [((TAB,), 'age box'), ((SHIFT_L, TAB), 'sex box')]:
                told.clear()
                key_combination(*keys)
                SESSION.wait_for(lambda: boxes[into].getState().contains(pyatspi.STATE_FOCUSED), 'the ' + into)
                events_for(0.5)
                self.assertEqual(told, [], into)
                content = boxes[into].queryText()
                self.assertEqual(tuple(ask('selection', lambda: content.getSelection(0))),
                                 (0, ask('count', lambda: content.characterCount)), into)
        finally:
            pyatspi.Registry.deregisterEventListener(note, 'object:text-selection-changed')

    def test_the_sex_list_opens_on_its_item_and_a_choice_is_told_by_the_focus_alone(self):
        activate()
        line = text_boxes()['sex box']
        ask('focus', lambda: line.queryComponent().grabFocus())
        SESSION.wait_for(lambda: line.getState().contains(pyatspi.STATE_FOCUSED), 'the sex box focused')
        # The last news of the focus, which a screen reader speaks, names the item.
        focused = []

        def note_focus(event):
            if event.detail1 == 1:
                focused.append(event.source.getRole())
        pyatspi.Registry.registerEventListener(note_focus, 'object:state-changed:focused')
        try:
            key_combination(ALT_L, DOWN)
            events_for(1)
        finally:
            pyatspi.Registry.deregisterEventListener(note_focus, 'object:state-changed:focused')
        self.assertEqual(focused[-1:], [pyatspi.ROLE_LIST_ITEM])
        key_combination(DOWN)
        items = find(window(), pyatspi.ROLE_COMBO_BOX)[0]
        SESSION.wait_for(lambda: any(item.getState().contains(pyatspi.STATE_FOCUSED) for item in items),
                         'an item of the list focused')
        chosen = next(item.name for item in items if item.getState().contains(pyatspi.STATE_FOCUSED))
        told = []

        def note(event):
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                told.append(event.type)
        kinds = ('object:text-changed', 'object:text-caret-moved', 'object:text-selection-changed')
        for kind in kinds:
            pyatspi.Registry.registerEventListener(note, kind)
        try:
            key_combination(RETURN)
            SESSION.wait_for(lambda: line.getState().contains(pyatspi.STATE_FOCUSED), 'back in the sex box')
            events_for(0.5)
        finally:
            for kind in kinds:
                pyatspi.Registry.deregisterEventListener(note, kind)
        self.assertEqual(told, [])
        content = line.queryText()
        self.assertEqual(ask('text', lambda: content.getText(0, -1)), chosen)


class Names(unittest.TestCase):
    """Names, roles and key bindings a screen reader reads out."""

    def test_the_window_is_a_frame_named_by_its_title(self):
        frame = window()
        self.assertEqual(frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertTrue(frame.name.startswith('พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี'), frame.name)

    def test_the_sex_box_keeps_its_name_when_a_sex_is_chosen(self):
        sex_box = find(window(), pyatspi.ROLE_COMBO_BOX)
        for sex in ['', 'ชาย', 'หญิง']:
            set_text(text_boxes()['sex box'], sex)
            self.assertEqual(ask('name', lambda: sex_box.name), 'เพศ')

    def test_a_review_of_the_screen_finds_the_sex_and_the_mark(self):
        """What a screen reader's flat review reads: the sex box's text, and the mark, which shows
        to it whenever the picture does, so that one that met it hidden still finds it."""
        frame = window()
        sex_box = find(frame, pyatspi.ROLE_COMBO_BOX)
        picture = find(frame, pyatspi.ROLE_IMAGE)
        mark = picture[0]
        for sex, age, named in [('', '', ''), ('ชาย', '30', 'วงล้อชี้ที่ช่อง ราหู')]:
            set_text(text_boxes()['sex box'], sex)
            set_text(text_boxes()['age box'], age)
            press(find(frame, pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย' if sex else 'ลบ'))
            SESSION.wait_for(lambda: mark.name == named, 'the mark named %r' % named)
            self.assertEqual(ask('text', lambda: sex_box.queryText().getText(0, -1)), sex)
            states = ask('states', lambda: mark.getState())
            self.assertTrue(states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE))

    def test_buttons_are_bound_to_their_thai_and_latin_keys(self):
        # Mnemonic; key sequence; shortcut: a screen reader speaks the last, the Thai one.
        for name, keys in [('ทำนาย', ['Alt+ท', 'Alt+M', 'Alt+ท']), ('ลบ', ['Alt+ล', 'Alt+]', 'Alt+ล']),
                           ('ออก', ['Alt+อ', 'Alt+V', 'Alt+อ'])]:
            action = find(window(), pyatspi.ROLE_PUSH_BUTTON, name).queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            binding = ask('key binding', lambda: action.getKeyBinding(names.index('Press')))
            self.assertEqual(binding.split(';'), keys)

    def test_a_warning_is_an_alert_with_its_text_a_named_icon_and_ok(self):
        set_text(text_boxes()['sex box'], 'ชาย')
        set_text(text_boxes()['age box'], '0')
        press(find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
        desktop = pyatspi.Registry.getDesktop(0)
        SESSION.wait_for(lambda: any(a.getRole() == pyatspi.ROLE_ALERT for a in walk(desktop)), 'the warning')
        alert = find(desktop, pyatspi.ROLE_ALERT)
        names = [a.name for a in walk(alert) if a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE,
                                                                  pyatspi.ROLE_PUSH_BUTTON)]
        self.assertIn('     กรุณาใส่อายุในระหว่าง 1 - 120 ปี ครับ  ', names)
        icon = find(alert, pyatspi.ROLE_IMAGE)
        self.assertTrue(icon.name, 'the warning icon has no name')
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON))
        SESSION.wait_for(lambda: not any(a.getRole() == pyatspi.ROLE_ALERT for a in walk(desktop)), 'the warning to close')


class Guide(unittest.TestCase):
    """The guide to the twelve cells, opened from the keyboard: one list item per cell."""

    CELLS = ['เจดีย์', 'ฉัตรเงิน', 'คอขาด', 'เรือนหลวง', 'ปราสาท', 'ราหู', 'ฉัตรทอง', 'เทวดาขี่เต่า',
             'คนต้องขื่อคา', 'พ่อมด', 'แม่มด', 'นาคราช']
    F1, ESCAPE = 67, 9

    @staticmethod
    def guide():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == 'horvane':
                for frame in application:
                    if frame is not None and frame.name == 'วงล้อทั้ง 12 ช่อง':
                        return frame
        return None

    def showing(self):
        frame = self.guide()
        return frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING)

    def test_the_guide_is_a_window_named_and_described_and_the_picture_says_how_to_open_it(self):
        picture = find(window(), pyatspi.ROLE_IMAGE)
        self.assertIn('F1', ask('description', lambda: picture.description))
        SESSION.activate_window()
        key_combination(self.F1)
        SESSION.wait_for(self.showing, 'the guide')
        guide = self.guide()
        self.assertEqual(ask('role', guide.getRole), pyatspi.ROLE_FRAME)
        self.assertEqual(ask('description', lambda: guide.description),
                         'ลูกศรขึ้นลงเลื่อนทีละช่อง  Esc ปิดหน้าต่างนี้')
        SESSION.activate_window()
        key_combination(self.ESCAPE)
        SESSION.wait_for(lambda: not self.showing(), 'the guide to close')

    def test_a_prediction_beside_the_open_guide_leaves_the_reader_in_the_main_window(self):
        SESSION.activate_window()
        key_combination(self.F1)
        SESSION.wait_for(self.showing, 'the guide')
        SESSION.wait_for(lambda: self.guide().getState().contains(pyatspi.STATE_ACTIVE), 'the guide active')
        SESSION.activate_window(lowest=True)
        SESSION.wait_for(lambda: not self.guide().getState().contains(pyatspi.STATE_ACTIVE) and
                         window().getState().contains(pyatspi.STATE_ACTIVE), 'the main window active')
        from_guide = []

        def note(event):
            source = event.source
            if source is not None and source.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
                from_guide.append('%s %s' % (event.type, source.name.split('\n')[0]))
        kinds = ['object:state-changed:focused', 'object:state-changed:selected', 'object:selection-changed',
                 'object:active-descendant-changed', 'focus:']
        for kind in kinds:
            pyatspi.Registry.registerEventListener(note, kind)
        try:
            set_text(text_boxes()['sex box'], 'ชาย')
            set_text(text_boxes()['age box'], '30')
            press(find(window(), pyatspi.ROLE_PUSH_BUTTON, 'ทำนาย'))
            events_for(1)
            self.assertEqual(from_guide, [])
            # Coming back to the guide, the reader meets the cell of the prediction.
            SESSION.activate_window()
            SESSION.wait_for(lambda: self.guide().getState().contains(pyatspi.STATE_ACTIVE), 'the guide active')
            SESSION.wait_for(lambda: any(heard.startswith('object:state-changed:focused ราหู') for heard in from_guide),
                             'the cell of the prediction focused: %r' % from_guide, seconds=5)
        finally:
            for kind in kinds:
                pyatspi.Registry.deregisterEventListener(note, kind)
        key_combination(self.ESCAPE)
        SESSION.wait_for(lambda: not self.showing(), 'the guide to close')

    def test_each_cell_is_one_item_with_its_name_ages_and_prediction(self):
        SESSION.activate_window()
        key_combination(self.F1)
        SESSION.wait_for(self.showing, 'the guide')
        items = [item for item in walk(find(self.guide(), pyatspi.ROLE_LIST))
                 if item.getRole() == pyatspi.ROLE_LIST_ITEM]
        lines = [ask('item name', lambda: item.name).split('\n') for item in items]
        self.assertEqual([item[0] for item in lines], self.CELLS)
        for name, men, women, prediction in lines:
            self.assertRegex(men, r'^ชาย อายุ (\d+, ){9}\d+ ปี$', name)
            self.assertRegex(women, r'^หญิง อายุ (\d+, ){9}\d+ ปี$', name)
            self.assertTrue(prediction.startswith('ชะตาของบุคคล') and prediction.endswith(' ฯ'), name)
            self.assertNotIn(ZERO_WIDTH_SPACE, prediction)
        self.assertIn('6, 18, 30,', lines[5][1])
        SESSION.activate_window()
        key_combination(self.ESCAPE)
        SESSION.wait_for(lambda: not self.showing(), 'the guide to close')


def activate():
    """Gives the window the keyboard again, which nobody does here when a warning closes."""
    def active():
        SESSION.activate_window()
        return window().getState().contains(pyatspi.STATE_ACTIVE)
    SESSION.wait_for(active, 'the window to be active')


def setUpModule():
    global SESSION, pyatspi
    SESSION = Session()
    unittest.addModuleCleanup(SESSION.stop)
    SESSION.start_program()
    import pyatspi as atspi
    pyatspi = atspi
    SESSION.wait_for(lambda: window() is not None, 'the window on the accessibility bus')
    activate()


if __name__ == '__main__':
    # The questions a screen reader asks are the ones the bindings call deprecated.
    warnings.filterwarnings('ignore', category=DeprecationWarning)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
