// The game in headless Chromium: how long the page takes to its first frame of play, and what a
// battle frame costs on the page's main thread. Every site given is measured in the same run, in
// interleaved rounds (a fresh browser each), and the medians are printed, so two builds compare
// on a busy machine: the site scripts/web builds against an older one, say.
//   node bench/web_frames.mjs [--rounds N] [--frames N] SITE [SITE...]
// SITE is a folder as build-web/dist is. The page runs in its test mode, which runs frames as fast
// as the game makes them, on the seed of the browser tests.
import { serve } from "../web/serve.mjs";
import { Chromium } from "../tests/web/chromium.mjs";

const sites = [];
let rounds = 5, frames = 600;
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i];
  if (arg === "--rounds") rounds = Number(process.argv[++i]);
  else if (arg === "--frames") frames = Number(process.argv[++i]);
  else sites.push(arg);
}
if (sites.length === 0 || !(rounds > 0) || !(frames > 0)) {
  console.error("usage: node bench/web_frames.mjs [--rounds N] [--frames N] SITE [SITE...]");
  process.exit(2);
}

async function measure(site) {
  const server = await serve(site, 0);
  const browser = await Chromium.launch();
  try {
    await browser.open(`http://127.0.0.1:${server.address().port}/index.html?test&seed=7`);
    await browser.waitFor("window.zalmoa && zalmoa.test");
    // Start-up is over when the game first asks for frames: its first frame of play comes next.
    const firstFrameMs = await browser.evaluate("zalmoa.test.ready.then(() => performance.now())");
    const step = (js) => browser.evaluate(`(async () => { ${js} })()`);
    // Stage 1 clicked, its intro run out, a row and the opponent clicked: the battle is under way.
    await step("await zalmoa.test.run(30); zalmoa.test.mouse(100, 150); await zalmoa.test.run(1);" +
      "zalmoa.test.button(true); await zalmoa.test.run(1); zalmoa.test.button(false); await zalmoa.test.run(110);" +
      "zalmoa.test.mouse(80, 300); await zalmoa.test.run(1); zalmoa.test.button(true); await zalmoa.test.run(1);" +
      "zalmoa.test.button(false); await zalmoa.test.run(20); zalmoa.test.mouse(545, 215); await zalmoa.test.run(1);" +
      "zalmoa.test.button(true); await zalmoa.test.run(1); zalmoa.test.button(false); await zalmoa.test.run(1);");
    const scene = await browser.evaluate("zalmoa.scene");
    if (scene !== 1) throw new Error(`${site}: the page is in scene ${scene}, not the battle`);
    const battleMs = await step(`const t = performance.now(); await zalmoa.test.run(${frames}); return performance.now() - t;`);
    return { firstFrameMs, frameMs: battleMs / frames };
  } finally {
    await browser.close();
    server.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const results = sites.map(() => ({ firstFrameMs: [], frameMs: [] }));
for (let round = 0; round < rounds; ++round) {
  for (const [i, site] of sites.entries()) {
    const r = await measure(site);
    results[i].firstFrameMs.push(r.firstFrameMs);
    results[i].frameMs.push(r.frameMs);
  }
}
for (const [i, site] of sites.entries()) {
  const first = median(results[i].firstFrameMs), frame = median(results[i].frameMs);
  console.log(`${site}: first frame of play ${first.toFixed(0)} ms, battle frame ${frame.toFixed(3)} ms` +
    ` (medians of ${rounds} rounds)`);
}
