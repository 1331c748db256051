"""The page's folder served on 127.0.0.1, with a second folder of tracks under
/tracks-for-test/ for opening a track from the page address."""
import functools
import http.server
import os
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.js': 'text/javascript'}

    def __init__(self, *args, tracks=None, **kwargs):
        self.tracks = tracks
        super().__init__(*args, **kwargs)

    def translate_path(self, path):
        prefix = '/tracks-for-test/'
        if self.tracks and path.startswith(prefix):
            name = os.path.basename(path[len(prefix):].split('?')[0])
            return os.path.join(self.tracks, name)
        return super().translate_path(path)

    def log_message(self, *args):
        pass


class Server:
    def __init__(self, folder, tracks=None):
        handler = functools.partial(QuietHandler, directory=folder, tracks=tracks)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = 'http://127.0.0.1:%d/' % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
