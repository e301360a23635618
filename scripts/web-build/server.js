// The web page's own server, for playing and testing it on this machine: the
// files of one folder on 127.0.0.1, with their types, compressed when the
// browser takes it, nothing outside the folder and no hidden files. With
// `isolated`, the page is cross-origin isolated (the page with threads needs
// that for its shared memory).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.play': 'text/plain; charset=utf-8',
};
// Already compressed, or too small to gain.
const STORED = new Set(['.png']);

// `root`'s file for a request path, or null when it names nothing we serve.
function fileFor(root, urlPath) {
  let name;
  try { name = decodeURIComponent(urlPath.split('?')[0]); } catch (e) { return null; }
  if (name.endsWith('/')) name += 'index.html';
  const parts = name.split('/').filter(Boolean);
  if (parts.some(p => p.startsWith('.'))) return null;
  const file = path.join(root, ...parts);
  if (!file.startsWith(root + path.sep)) return null;
  return file;
}

// Cross-origin isolation: the page opens no other site's windows and loads nothing it has not allowed.
const ISOLATION = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

function serve(root, port, onReady, {isolated = false} = {}) {
  root = path.resolve(root);
  const compressed = new Map();  // file -> {mtime, body}
  const server = http.createServer((req, res) => {
    const send = (status, headers, body) => {
      res.writeHead(status, Object.assign({'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-cache'},
                                          isolated ? ISOLATION : {}, headers));
      res.end(req.method === 'HEAD' ? undefined : body);
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, {Allow: 'GET, HEAD'}, 'only GET and HEAD');
    const file = fileFor(root, req.url);
    let stat;
    try { stat = file && fs.statSync(file); } catch (e) {}
    if (!stat || !stat.isFile()) return send(404, {'Content-Type': 'text/plain'}, 'not found');
    const ext = path.extname(file);
    const type = TYPES[ext] || 'application/octet-stream';
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '') && !STORED.has(ext);
    let body;
    if (gzip) {
      let hit = compressed.get(file);
      if (!hit || hit.mtime !== stat.mtimeMs) {
        hit = {mtime: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), {level: 9})};
        compressed.set(file, hit);
      }
      body = hit.body;
    } else {
      body = fs.readFileSync(file);
    }
    const headers = {'Content-Type': type, 'Content-Length': body.length, Vary: 'Accept-Encoding'};
    if (gzip) headers['Content-Encoding'] = 'gzip';
    if (path.basename(file) === 'sw.js') headers['Service-Worker-Allowed'] = '/';
    send(200, headers, body);
  });
  server.listen(port, '127.0.0.1', () => onReady && onReady(server.address().port));
  return server;
}

module.exports = {serve};
