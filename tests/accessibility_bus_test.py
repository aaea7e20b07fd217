#!/usr/bin/python3
"""What a screen reader meets on the accessibility bus, asked from outside as one asks.

Starts the real window under its own Xvfb, D-Bus session and AT-SPI bus and questions it
through pyatspi. Every question runs under a watchdog: a program that stops answering fails
the test at once instead of stalling it. Usage: accessibility_bus_test.py PROGRAM
"""
import os, shutil, signal, subprocess, sys, tempfile, threading, time, unittest, warnings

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
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LANG='C.UTF-8')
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
                    '-nolisten', 'tcp'], pass_fds=(write,), stdout=subprocess.DEVNULL)
        os.close(write)
        number = b''
        while not number.endswith(b'\n'):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError('Xvfb did not start')
            number += chunk
        os.close(read)
        return ':' + number.strip().decode()

    @staticmethod
    def bus_named(name):
        return subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                               '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                               'string:' + name], capture_output=True, text=True).stdout.endswith('true\n')

    def wait_for(self, condition, what, seconds=30):
        deadline = time.monotonic() + seconds
        while not condition():
            if getattr(self, 'program', None) and self.program.poll() is not None:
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


def find(root, role, name=None):
    for accessible in walk(root):
        if accessible.getRole() == role and (name is None or accessible.name == name):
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


def setUpModule():
    global SESSION, pyatspi
    SESSION = Session()
    unittest.addModuleCleanup(SESSION.stop)
    import pyatspi as atspi
    pyatspi = atspi
    SESSION.wait_for(lambda: window() is not None, 'the window on the accessibility bus')


if __name__ == '__main__':
    # The questions a screen reader asks are the ones the bindings call deprecated.
    warnings.filterwarnings('ignore', category=DeprecationWarning)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
