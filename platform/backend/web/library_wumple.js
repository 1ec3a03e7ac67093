// What the page's C++ calls in the browser: storage, Web Audio, notifications, the canvas and
// the page's own messages. Linked with --js-library; each function is declared in
// platform/backend/web/WebBrowser.h.
mergeInto(LibraryManager.library, {
  $wumpleString: function(text) {
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
  },

  // 1 and *out set (free it) when the key is there, 0 when it is not, -1 and *out the reason
  // when the storage cannot be read at all (blocked by the browser's privacy settings).
  wumple_storage_get__deps: ['$wumpleString'],
  wumple_storage_get: function(key, out) {
    try {
      var v = window.localStorage.getItem(UTF8ToString(key));
      if (v === null) return 0;
      HEAP32[out >> 2] = wumpleString(v);
      return 1;
    } catch (e) {
      HEAP32[out >> 2] = wumpleString(String(e && e.name || e));
      return -1;
    }
  },

  // 1 on success; 0 and *error set (free it) when the browser refused (its storage is full).
  wumple_storage_set__deps: ['$wumpleString'],
  wumple_storage_set: function(key, value, error) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      var name = e && e.name || '';
      var why = /quota/i.test(name) || e.code === 22 ? "the browser's storage for this site is full" : String(name || e);
      HEAP32[error >> 2] = wumpleString(why);
      return 0;
    }
  },

  wumple_storage_remove: function(key) {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
  },

  wumple_now_ms: function() { return Date.now(); },

  // Web Audio: clips become AudioBuffers once; a voice is a source node through its own gain.
  wumple_audio_open: function(rate) {
    var old = Module.wumpleAudio;
    if (old) {
      // A restart of the game keeps the page's one audio context (browsers allow only a few).
      Object.keys(old.voices).forEach(function(v) { try { old.voices[v].src.stop(); } catch (e) {} });
      old.voices = {};
      old.clips = [];
      return 1;
    }
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    var a = Module.wumpleAudio = {clips: [], voices: {}};
    try { a.ctx = new Ctx({sampleRate: rate}); } catch (e) { a.ctx = new Ctx(); }
    a.master = a.ctx.createGain();
    a.master.connect(a.ctx.destination);
    // Browsers keep sound off until the player touches the page.
    var resume = function() { if (a.ctx.state !== 'running') a.ctx.resume(); };
    ['pointerdown', 'touchend', 'keydown'].forEach(function(t) { document.addEventListener(t, resume, true); });
    return 1;
  },

  wumple_audio_clip: function(samples, count, rate) {
    var a = Module.wumpleAudio;
    var buf = a.ctx.createBuffer(1, Math.max(1, count), rate);
    buf.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    a.clips.push(buf);
    return a.clips.length - 1;
  },

  wumple_audio_forget: function(clip) {
    var a = Module.wumpleAudio;
    if (a) a.clips[clip] = null;
  },

  wumple_audio_play: function(voice, clip, volume, loop) {
    var a = Module.wumpleAudio;
    var buf = a && a.clips[clip];
    if (!buf) return;
    var src = a.ctx.createBufferSource();
    var gain = a.ctx.createGain();
    src.buffer = buf;
    src.loop = !!loop;
    gain.gain.value = volume;
    src.connect(gain);
    gain.connect(a.master);
    var v = {src: src, gain: gain};
    // voice < 0: a one-shot that plays to its end, reachable by nothing.
    if (voice >= 0) {
      var old = a.voices[voice];
      if (old) try { old.src.stop(); } catch (e) {}
      a.voices[voice] = v;
      src.onended = function() { if (a.voices[voice] === v) delete a.voices[voice]; };
    }
    src.start();
  },

  wumple_audio_stop: function(voice) {
    var a = Module.wumpleAudio;
    var v = a && a.voices[voice];
    if (!v) return;
    try { v.src.stop(); } catch (e) {}
    delete a.voices[voice];
  },

  wumple_audio_volume: function(voice, volume) {
    var a = Module.wumpleAudio;
    var v = a && a.voices[voice];
    if (v) v.gain.gain.value = volume;
  },

  wumple_audio_master: function(volume, muted) {
    var a = Module.wumpleAudio;
    if (!a) return;
    a.master.gain.value = muted ? 0 : volume;
    if (Module.onMuteChanged) Module.onMuteChanged(!!muted);
  },

  // Reminders: only when the player allowed notifications; the page can show them while it is
  // open (in another tab or behind other windows), so each is a timer.
  wumple_notify_at: function(delayMs, title, body) {
    if (!('Notification' in window) || Notification.permission !== 'granted') return;
    var t = UTF8ToString(title), b = UTF8ToString(body);
    Module.wumpleTimers = Module.wumpleTimers || [];
    Module.wumpleTimers.push(setTimeout(function() {
      try { new Notification(t, {body: b}); } catch (e) {}
    }, Math.max(0, delayMs)));
  },

  wumple_notify_cancel_all: function() {
    (Module.wumpleTimers || []).forEach(clearTimeout);
    Module.wumpleTimers = [];
  },

  // The canvas in device pixels, following the window and the phone's rotation.
  wumple_canvas_fit: function(outW, outH, outScale) {
    var c = Module.canvas;
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(c.clientWidth * dpr)), h = Math.max(1, Math.round(c.clientHeight * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    HEAP32[outW >> 2] = w;
    HEAP32[outH >> 2] = h;
    HEAPF32[outScale >> 2] = dpr;
  },

  // A message the page shows over everything (a lost WebGL context).
  wumple_page_message: function(text) {
    if (Module.showMessage) Module.showMessage(UTF8ToString(text));
  },
});
