"""Debian's chromium, headless, driven over the DevTools protocol."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket


class Chromium:
    """One headless browser with one page; every call waits for its answer."""

    def __init__(self, width, height, downloads):
        self.profile = tempfile.mkdtemp(prefix='plyme-chromium-')
        self.process = subprocess.Popen(
            ['chromium', '--headless=new', '--remote-debugging-port=0', '--user-data-dir=' + self.profile,
             '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--no-sandbox',
             '--disable-background-networking', '--window-size=%d,%d' % (width, height), 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.time() + 30
        while not os.path.exists(port_file) or len(open(port_file).read().split()) < 2:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError('chromium did not start')
            time.sleep(0.05)
        port, path = open(port_file).read().split()[:2]
        self.socket = websocket.create_connection('ws://127.0.0.1:%s%s' % (port, path), timeout=60)
        self.next_id = 0
        self.events = []
        self.dialogs = []  # the kinds of the dialogs the page opened, each answered "yes"
        target = self.call('Target.createTarget', url='about:blank')['targetId']
        self.session = self.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        self.call('Browser.setDownloadBehavior', behavior='allow', downloadPath=downloads, eventsEnabled=True)
        for domain in ('Page', 'Runtime', 'Performance'):
            self.send(domain + '.enable')

    def call(self, method, **params):
        """A browser-wide command."""
        return self._command(method, params, None)

    def send(self, method, **params):
        """A command to the page."""
        return self._command(method, params, self.session)

    def _command(self, method, params, session):
        command = self._post(method, params, session)
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get('id') == command:
                if 'error' in reply:
                    raise RuntimeError('%s: %s' % (method, reply['error']))
                return reply.get('result', {})
            if reply.get('method') == 'Page.javascriptDialogOpening':
                # A page that asks before it is left is answered as by a user
                # who leaves on purpose; otherwise the navigation would wait.
                self.dialogs.append(reply['params'].get('type'))
                self._post('Page.handleJavaScriptDialog', {'accept': True}, reply.get('sessionId'))
            self.events.append(reply)

    def _post(self, method, params, session):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        self.socket.send(json.dumps(message))
        return self.next_id

    def evaluate(self, expression, wait_for_promise=False):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=wait_for_promise)
        if 'exceptionDetails' in result:
            raise RuntimeError('%s: %s' % (expression, result['exceptionDetails']))
        return result['result'].get('value')

    def wait_until(self, expression, timeout=20, what=None):
        deadline = time.time() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.time() > deadline:
                raise AssertionError('timed out waiting for ' + (what or expression))
            time.sleep(0.02)

    def navigate(self, url):
        self.send('Page.navigate', url=url)

    def mouse(self, kind, x, y, button='none', buttons=0, click_count=0, delta_y=0):
        params = dict(type=kind, x=x, y=y, button=button, buttons=buttons, clickCount=click_count)
        if kind == 'mouseWheel':
            params.update(deltaX=0, deltaY=delta_y)
        self.send('Input.dispatchMouseEvent', **params)

    def key(self, key, code, key_code, text='', modifiers=0):
        down = dict(type='keyDown', key=key, code=code, windowsVirtualKeyCode=key_code, modifiers=modifiers)
        if text:
            down.update(text=text, unmodifiedText=text)
        self.send('Input.dispatchKeyEvent', **down)
        self.send('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=key_code,
                  modifiers=modifiers)

    def set_files(self, selector, paths):
        document = self.send('DOM.getDocument')['root']['nodeId']
        node = self.send('DOM.querySelector', nodeId=document, selector=selector)['nodeId']
        self.send('DOM.setFileInputFiles', nodeId=node, files=paths)

    def data_url_bytes(self, expression):
        url = self.evaluate(expression)
        return base64.b64decode(url[url.index(',') + 1:])

    def page_busy_seconds(self):
        """Time the page's main thread has spent on tasks so far."""
        metrics = self.send('Performance.getMetrics')['metrics']
        return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')

    def process_cpu_seconds(self):
        return sum(info['cpuTime'] for info in self.call('SystemInfo.getProcessInfo')['processInfo'])

    def close(self):
        try:
            self.call('Browser.close')
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
