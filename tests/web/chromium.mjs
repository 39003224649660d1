// Drives the system Chromium headless over the DevTools protocol on a pipe: no network port, no
// packages beyond Node itself. It can watch the network of the page and of its service worker.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const kOffline = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

export class Chromium {
  static async launch(executable = "/usr/bin/chromium") {
    const profile = mkdtempSync(join(tmpdir(), "zalmoa-chromium-"));
    const args = [
      "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
      "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--mute-audio",
      "--autoplay-policy=no-user-gesture-required", "--window-size=1000,760", "--force-device-scale-factor=1",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    ];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const child = spawn(executable, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Chromium(child, profile);
    const target = await browser.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await browser.send("Target.attachToTarget", { targetId: target.targetId, flatten: true });
    browser.session = sessionId;
    await browser.send("Page.enable", {}, sessionId);
    await browser.send("Runtime.enable", {}, sessionId);
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.consoleLines = [];
    // The page's alert, confirm and prompt dialogs, in order; each is answered with acceptDialogs.
    this.dialogs = [];
    this.acceptDialogs = false;
    // Every request the page and its service worker made, once watchNetwork() is called.
    this.requests = new Map();
    this.workerSessions = [];
    this.stderr = "";
    let pending = "";
    child.stderr.on("data", (chunk) => { this.stderr = (this.stderr + chunk).slice(-4000); });
    child.stdio[4].on("data", (chunk) => {
      pending += chunk.toString("utf8");
      let end;
      while ((end = pending.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
    child.on("exit", (code) => {
      for (const { failed } of this.waiting.values()) failed(new Error(`chromium exited (${code}): ${this.stderr}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.method?.startsWith("Network.")) return this.noteNetwork(message);
    if (message.method === "Target.attachedToTarget" && message.params.targetInfo.type === "service_worker") {
      // The worker waits for this before it runs, so that none of its requests is missed.
      const worker = message.params.sessionId;
      this.workerSessions.push(worker);
      this.send("Network.enable", {}, worker)
        .then(() => this.offlineNow && this.send("Network.emulateNetworkConditions", kOffline, worker))
        .finally(() => this.send("Runtime.runIfWaitingForDebugger", {}, worker)).catch(() => {});
      return;
    }
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!call) return;
      if (message.error) call.failed(new Error(`${call.method}: ${message.error.message}`));
      else call.done(message.result);
      return;
    }
    if (message.method === "Runtime.consoleAPICalled") {
      this.consoleLines.push(message.params.args.map((a) => a.value ?? a.description ?? "").join(" "));
    } else if (message.method === "Page.javascriptDialogOpening") {
      this.dialogs.push(message.params.message);
      this.send("Page.handleJavaScriptDialog", { accept: this.acceptDialogs }, message.sessionId).catch(() => {});
    } else if (message.method === "Runtime.exceptionThrown") {
      this.consoleLines.push(`exception: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
    }
  }

  noteNetwork({ method, params, sessionId }) {
    const key = `${sessionId}/${params.requestId}`;
    if (method === "Network.requestWillBeSent") {
      this.requests.set(key, { url: params.request.url, worker: sessionId !== this.session, done: false });
      return;
    }
    const request = this.requests.get(key);
    if (!request) return;
    if (method === "Network.responseReceived") {
      request.status = params.response.status;
      request.fromServiceWorker = params.response.fromServiceWorker === true;
    } else if (method === "Network.loadingFinished") {
      request.done = true;
      request.bytes = params.encodedDataLength;
    } else if (method === "Network.loadingFailed") {
      request.done = true;
      request.failed = params.errorText;
    }
  }

  // Records from now on every request of the page and of the service workers that start.
  async watchNetwork() {
    await this.send("Target.setAutoAttach", {
      autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
      filter: [{ type: "service_worker", exclude: false }, { exclude: true }],
    });
    await this.page("Network.enable", {});
  }

  // Resolves once no request has been open for `quietMs`.
  async networkIdle(quietMs = 500, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    let quietSince = Date.now();
    while (Date.now() < until) {
      if ([...this.requests.values()].some((r) => !r.done)) quietSince = Date.now();
      else if (Date.now() - quietSince >= quietMs) return;
      await new Promise((done) => setTimeout(done, 50));
    }
    const open = [...this.requests.values()].filter((r) => !r.done).map((r) => r.url);
    throw new Error(`requests still open: ${open.join(", ")}`);
  }

  // The network as the browser sees it when the computer is offline.
  async offline() {
    this.offlineNow = true;
    for (const session of [this.session, ...this.workerSessions]) {
      await this.send("Network.emulateNetworkConditions", kOffline, session).catch(() => {});
    }
  }

  // The window's inner size in CSS pixels, its pixel ratio, and whether it is a phone's.
  async viewport(width, height, deviceScaleFactor = 1, mobile = false) {
    await this.page("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor, mobile });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((done, failed) => {
      this.waiting.set(id, { done, failed, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  page(method, params = {}) { return this.send(method, params, this.session); }

  async evaluate(expression) {
    const reply = await this.page("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (reply.exceptionDetails) {
      throw new Error(`${expression}: ${reply.exceptionDetails.exception?.description ?? reply.exceptionDetails.text}`);
    }
    return reply.result.value;
  }

  // Polls until the expression is true; fails with the page's console after the timeout.
  // A wait often spans a navigation the page makes itself (a language switch reloads it): an
  // evaluation that the navigation cuts off is asked again, not taken as the page's answer.
  async waitFor(expression, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    while (Date.now() < until) {
      try {
        if (await this.evaluate(`Boolean(${expression})`)) return;
      } catch (error) {
        if (!/navigated or closed|context was destroyed|Cannot find context/.test(String(error.message))) throw error;
      }
      await new Promise((done) => setTimeout(done, 50));
    }
    throw new Error(`timed out waiting for ${expression}\npage console:\n${this.consoleLines.join("\n")}`);
  }

  // Files the page downloads land in `dir`.
  async allowDownloads(dir) {
    await this.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir });
  }

  async open(url) {
    await this.page("Page.navigate", { url });
  }

  async mouse(type, x, y) {
    await this.page("Input.dispatchMouseEvent", {
      type, x, y, button: type === "mouseMoved" ? "none" : "left",
      buttons: type === "mousePressed" ? 1 : 0, clickCount: type === "mouseMoved" ? 0 : 1,
    });
  }

  async screenshot() {
    const { data } = await this.page("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  async close() {
    const exited = this.child.exitCode !== null ? Promise.resolve()
      : new Promise((done) => this.child.once("exit", done));
    this.send("Browser.close").catch(() => {});
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
    await exited;
    clearTimeout(timer);
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 3 });
  }
}
