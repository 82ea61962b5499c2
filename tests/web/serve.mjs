// A static web server on the loopback for the browser build (scripts/play-web, scripts/test-web).
//   node serve.mjs FOLDER [PORT]   prints the address and serves until stopped
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain',
  '.json': 'application/json',
};

// Serves FOLDER; extra maps further addresses ("/tour.txt") to files. Answers the server and its
// address once it listens.
export function serve(folder, {port = 0, extra = {}} = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = extra[address] ?? path.join(root, address === '/' ? 'index.html' : address);
    if (!extra[address] && !path.resolve(file).startsWith(root + path.sep)) file = null;
    fs.readFile(file ?? '', (error, body) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'});
        response.end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({server, address: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const {address} = await serve(folder, {port: Number(port ?? 8060)});
  console.log(`Relic Yard is at ${address} (Ctrl-C stops the server)`);
}
