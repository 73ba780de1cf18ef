// The match viewer: draws one frame of the game log at a time on a canvas
// and plays them back. The frames are fixed-size binary records (layout in
// FrameEncoder.h), read straight from the decoded bytes, so opening the page
// costs one base64 decode and any frame is reached by its index.
(function () {
  'use strict';

  var FRAME_HEADER = 12, PLAYER_BYTES = 14, POINTING_BYTES = 10, PLAYERS = 22, TEAM_SIZE = 11;
  var NO_TEAM_LINE = 0xffff;
  // The marks of a player record (FrameEncoder::Mark).
  var MARK = { onField: 0x1, kick: 0x2, kickFault: 0x4, goalie: 0x8, catching: 0x10, catchFault: 0x20,
               ballCollision: 0x40, playerCollision: 0x80, postCollision: 0x100, tackle: 0x200,
               tackleFault: 0x400, yellow: 0x800, red: 0x1000, foulCharged: 0x2000, pointing: 0x4000 };
  // The drawn part of the world in metres: the pitch (105 x 68) with room
  // for the goals and players just beside the lines.
  var VIEW = { x: -57.5, y: -39, w: 115, h: 78 };
  var PITCH = { halfLength: 52.5, halfWidth: 34, penaltyLength: 16.5, penaltyHalfWidth: 20.16,
                goalAreaLength: 5.5, goalAreaHalfWidth: 9.16, goalDepth: 2.44, centreRadius: 9.15,
                penaltySpot: 41.5, cornerRadius: 1 };
  var COLOURS = { left: '#f5d142', leftGoalie: '#5ad06c', right: '#e8505f', rightGoalie: '#a86cf0',
                  leftText: '#1b1b1b', rightText: '#ffffff', ball: '#ffffff' };
  var SPEEDS = [2.5, 5, 10, 20, 50, 100, 200];

  function $(id) { return document.getElementById(id); }

  // Step 1: the match data.
  var meta = JSON.parse($('match-meta').textContent);
  // atob() steps over the line breaks itself (forgiving base64).
  var text = $('match-frames').textContent;
  var binary = atob(text);
  var bytes = new Uint8Array(binary.length);
  for (var b = 0; b < binary.length; b++) bytes[b] = binary.charCodeAt(b);
  binary = null;
  text = null;
  var data = new DataView(bytes.buffer);
  var FRAME_BYTES = meta.frameBytes;
  var COUNT = meta.frameCount;
  if (FRAME_BYTES !== FRAME_HEADER + PLAYERS * PLAYER_BYTES || COUNT < 1 ||
      meta.pointingBytes !== POINTING_BYTES ||
      bytes.length !== COUNT * FRAME_BYTES + meta.pointingCount * POINTING_BYTES) {
    throw new Error('the match data in this file is damaged (' + bytes.length + ' bytes for ' +
                    COUNT + ' frames)');
  }
  // Pointing targets by frame and slot.
  var targets = new Map();
  for (var t = 0, o = COUNT * FRAME_BYTES; t < meta.pointingCount; t++, o += POINTING_BYTES) {
    targets.set(data.getUint32(o, true) * PLAYERS + data.getUint8(o + 4),
                { x: data.getInt16(o + 6, true) / 100, y: data.getInt16(o + 8, true) / 100 });
  }

  function cycleAt(f) { return data.getUint32(f * FRAME_BYTES, true); }

  function readFrame(f) {
    var o = f * FRAME_BYTES;
    var frame = { index: f, cycle: data.getUint32(o, true), mode: data.getUint16(o + 4, true),
                  team: data.getUint16(o + 6, true),
                  ball: { x: data.getInt16(o + 8, true) / 100, y: data.getInt16(o + 10, true) / 100 },
                  players: [] };
    for (var i = 0; i < PLAYERS; i++) {
      var p = o + FRAME_HEADER + i * PLAYER_BYTES;
      var view = data.getUint8(p + 13);
      var marks = data.getUint16(p + 8, true);
      var target = (marks & MARK.pointing) ? targets.get(f * PLAYERS + i) : null;
      frame.players.push({
        side: i < TEAM_SIZE ? 'l' : 'r', unum: i % TEAM_SIZE + 1,
        x: data.getInt16(p, true) / 100, y: data.getInt16(p + 2, true) / 100,
        body: data.getInt16(p + 4, true) / 10, neck: data.getInt16(p + 6, true) / 10,
        marks: marks, stamina: data.getUint16(p + 10, true),
        type: data.getUint8(p + 12), highQuality: (view & 0x80) !== 0, viewWidth: (view & 0x7f) * 45,
        target: target || null
      });
    }
    return frame;
  }

  function teamLine(frame) {
    return frame.team === NO_TEAM_LINE ? null : meta.teams[frame.team];
  }
  function teamName(line, side) {
    var name = line ? line.names[side === 'l' ? 0 : 1] : '';
    return !name || name === 'null' ? (side === 'l' ? 'left' : 'right') : name;
  }
  // Stoppage steps repeat the cycle number; the n-th repeat shows as "+n".
  function stoppageStep(f) {
    var n = 0, c = cycleAt(f);
    while (f - n > 0 && cycleAt(f - n - 1) === c) n++;
    return n;
  }
  // The first frame of a cycle, or of the next cycle the log has.
  function frameOfCycle(cycle) {
    for (var f = 0; f < COUNT; f++) if (cycleAt(f) >= cycle) return f;
    return COUNT - 1;
  }
  function modeText(frame) {
    var word = meta.modes[frame.mode] || 'unknown';
    var m = /^(.*)_(l|r)$/.exec(word);
    var line = teamLine(frame);
    if (m) return m[1].replace(/_/g, ' ') + ' · ' + teamName(line, m[2]);
    return word.replace(/_/g, ' ');
  }

  // Step 2: the page's fixed parts.
  var canvas = $('field'), ctx = canvas.getContext('2d');
  var fieldImage = document.createElement('canvas');
  var geometry = { scale: 1, ox: 0, oy: 0, width: 0, height: 0, ratio: 1 };
  var current = 0, playing = false, speed = 10, carried = 0, lastTime = 0;
  var lastDrawn = null, lastFrame = null;

  $('timeline').max = String(COUNT - 1);
  $('goto').min = String(cycleAt(0));
  $('goto').max = String(cycleAt(COUNT - 1));

  (meta.notes || []).forEach(function (note) {
    var p = document.createElement('p');
    p.className = 'banner';
    p.textContent = note;
    $('notes').appendChild(p);
  });

  function addMark(frame, colour, title) {
    var span = document.createElement('span');
    span.style.left = (COUNT > 1 ? 100 * frame / (COUNT - 1) : 0) + '%';
    span.style.background = colour;
    span.title = title;
    span.addEventListener('click', function () { show(frame); });
    $('marks').appendChild(span);
  }
  // A goal is best watched from a few seconds before the ball goes in.
  var GOAL_LEAD = 50;
  if (!meta.goals.length) $('goal-list').textContent = 'none';
  meta.goals.forEach(function (goal, i) {
    var side = goal.left ? 'l' : 'r';
    var name = teamName(meta.teams.length ? meta.teams[meta.teams.length - 1] : null, side);
    var label = goal.score[0] + ':' + goal.score[1] + ' ' + name + ' (cycle ' + goal.cycle + ')';
    var button = document.createElement('button');
    button.className = side;
    button.textContent = label;
    button.title = 'watch goal ' + (i + 1) + ' from ' + GOAL_LEAD / 10 + ' s before';
    button.addEventListener('click', function () { show(Math.max(0, goal.frame - GOAL_LEAD)); play(true); });
    $('goal-list').appendChild(button);
    $('goal-list').appendChild(document.createTextNode(' '));
    addMark(goal.frame, goal.left ? COLOURS.left : COLOURS.right, 'goal: ' + label);
  });
  meta.messages.forEach(function (message) {
    var a = document.createElement('a');
    a.textContent = 'cycle ' + message.cycle + ': ' + message.text;
    a.addEventListener('click', function () { show(message.frame); });
    $('messages').appendChild(a);
    $('messages').appendChild(document.createTextNode('  '));
  });

  // Step 3: geometry and the field, drawn once per size.
  function layout() {
    var main = canvas.parentElement;
    var style = getComputedStyle(main);
    var width = main.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var height = window.innerHeight - document.querySelector('header').offsetHeight -
                 document.querySelector('footer').offsetHeight - $('notes').offsetHeight -
                 ($('errors').hidden ? 0 : $('errors').offsetHeight) - 12;
    height = Math.max(200, Math.min(height, width * VIEW.h / VIEW.w));
    width = Math.max(300, Math.min(width, height * VIEW.w / VIEW.h));
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    fieldImage.width = canvas.width;
    fieldImage.height = canvas.height;
    var scale = Math.min(width / VIEW.w, height / VIEW.h);
    geometry = { scale: scale, ratio: ratio, width: width, height: height,
                 ox: (width - VIEW.w * scale) / 2 - VIEW.x * scale,
                 oy: (height - VIEW.h * scale) / 2 - VIEW.y * scale };
    drawField(fieldImage.getContext('2d'));
  }
  function px(x) { return geometry.ox + x * geometry.scale; }
  function py(y) { return geometry.oy + y * geometry.scale; }

  function drawField(g) {
    var s = geometry.scale, P = PITCH;
    g.setTransform(geometry.ratio, 0, 0, geometry.ratio, 0, 0);
    g.fillStyle = '#2a7a37';
    g.fillRect(0, 0, geometry.width, geometry.height);
    // Mown stripes, ten across the pitch.
    g.fillStyle = '#2f8540';
    for (var i = 0; i < 10; i += 2) {
      g.fillRect(px(-P.halfLength + i * 10.5), py(-P.halfWidth), 10.5 * s, 2 * P.halfWidth * s);
    }
    g.strokeStyle = '#f4f7f4';
    g.fillStyle = '#f4f7f4';
    g.lineWidth = Math.max(1, 0.15 * s);
    function rect(x0, y0, x1, y1) { g.strokeRect(px(x0), py(y0), (x1 - x0) * s, (y1 - y0) * s); }
    function arc(x, y, r, from, to) {
      g.beginPath(); g.arc(px(x), py(y), r * s, from, to); g.stroke();
    }
    function spot(x, y) {
      g.beginPath(); g.arc(px(x), py(y), Math.max(1.5, 0.25 * s), 0, 2 * Math.PI); g.fill();
    }
    rect(-P.halfLength, -P.halfWidth, P.halfLength, P.halfWidth);
    g.beginPath(); g.moveTo(px(0), py(-P.halfWidth)); g.lineTo(px(0), py(P.halfWidth)); g.stroke();
    arc(0, 0, P.centreRadius, 0, 2 * Math.PI);
    spot(0, 0);
    var arcAngle = Math.acos((P.penaltySpot - (P.halfLength - P.penaltyLength)) / P.centreRadius);
    [-1, 1].forEach(function (side) {
      var goalLine = side * P.halfLength;
      var box = goalLine - side * P.penaltyLength, small = goalLine - side * P.goalAreaLength;
      rect(Math.min(goalLine, box), -P.penaltyHalfWidth, Math.max(goalLine, box), P.penaltyHalfWidth);
      rect(Math.min(goalLine, small), -P.goalAreaHalfWidth, Math.max(goalLine, small), P.goalAreaHalfWidth);
      spot(side * P.penaltySpot, 0);
      var facing = side > 0 ? Math.PI : 0;
      arc(side * P.penaltySpot, 0, P.centreRadius, facing - arcAngle, facing + arcAngle);
      // Corner arcs: the quarter circle that faces into the pitch.
      [-1, 1].forEach(function (end) {
        var inward = Math.atan2(-end, -side);
        arc(goalLine, end * P.halfWidth, P.cornerRadius, inward - Math.PI / 4, inward + Math.PI / 4);
      });
      // The goal: net behind the line, posts at its mouth.
      var half = meta.goalWidth / 2, back = goalLine + side * P.goalDepth;
      g.fillStyle = 'rgba(255,255,255,0.25)';
      g.fillRect(px(Math.min(goalLine, back)), py(-half), P.goalDepth * s, 2 * half * s);
      g.fillStyle = '#f4f7f4';
      rect(Math.min(goalLine, back), -half, Math.max(goalLine, back), half);
      spot(goalLine, -half);
      spot(goalLine, half);
    });
  }

  // Step 4: one frame.
  function radians(degrees) { return degrees * Math.PI / 180; }

  function drawPlayer(g, p, radius, cones) {
    var x = px(p.x), y = py(p.y);
    var left = p.side === 'l', goalie = (p.marks & MARK.goalie) !== 0;
    var body = radians(p.body), face = radians(p.body + p.neck);
    if (cones) {
      var half = radians(p.viewWidth / 2);
      g.fillStyle = left ? 'rgba(245,209,66,0.10)' : 'rgba(232,80,95,0.10)';
      g.beginPath(); g.moveTo(x, y); g.arc(x, y, 25 * geometry.scale, face - half, face + half);
      g.closePath(); g.fill();
    }
    if (p.target) {
      g.strokeStyle = 'rgba(255,255,255,0.7)';
      g.lineWidth = 1;
      g.setLineDash([4, 4]);
      g.beginPath(); g.moveTo(x, y); g.lineTo(px(p.target.x), py(p.target.y)); g.stroke();
      g.setLineDash([]);
    }
    // Where the head looks: a line out of the rim.
    g.strokeStyle = '#f4f7f4';
    g.lineWidth = Math.max(1.2, radius * 0.14);
    g.beginPath();
    g.moveTo(x + Math.cos(face) * radius, y + Math.sin(face) * radius);
    g.lineTo(x + Math.cos(face) * radius * 2.3, y + Math.sin(face) * radius * 2.3);
    g.stroke();
    // Rings for what happened to the player this cycle.
    var ring = null;
    if (p.marks & (MARK.ballCollision | MARK.playerCollision | MARK.postCollision)) ring = '#ff3030';
    if (p.marks & (MARK.tackle | MARK.tackleFault)) ring = '#ff9f1a';
    if (p.marks & (MARK.catching | MARK.catchFault)) ring = '#3fd0ff';
    if (p.marks & (MARK.kick | MARK.kickFault)) ring = '#ffffff';
    if (ring) {
      g.strokeStyle = ring;
      g.lineWidth = 2;
      g.beginPath(); g.arc(x, y, radius + 3, 0, 2 * Math.PI); g.stroke();
    }
    // The body's front: a pointed nose on the rim.
    g.fillStyle = '#101418';
    g.beginPath();
    g.moveTo(x + Math.cos(body) * radius * 1.55, y + Math.sin(body) * radius * 1.55);
    g.lineTo(x + Math.cos(body + 0.6) * radius * 0.9, y + Math.sin(body + 0.6) * radius * 0.9);
    g.lineTo(x + Math.cos(body - 0.6) * radius * 0.9, y + Math.sin(body - 0.6) * radius * 0.9);
    g.closePath();
    g.fill();
    g.fillStyle = left ? (goalie ? COLOURS.leftGoalie : COLOURS.left) : (goalie ? COLOURS.rightGoalie : COLOURS.right);
    g.strokeStyle = '#101418';
    g.lineWidth = 1.2;
    g.beginPath(); g.arc(x, y, radius, 0, 2 * Math.PI); g.fill(); g.stroke();
    g.fillStyle = left ? COLOURS.leftText : COLOURS.rightText;
    g.font = 'bold ' + Math.round(radius * 1.15) + 'px "DejaVu Sans", Arial, sans-serif';
    g.textAlign = 'center';
    g.textBaseline = 'middle';
    g.fillText(String(p.unum), x, y + radius * 0.05);
    if (p.marks & (MARK.yellow | MARK.red)) {
      g.fillStyle = p.marks & MARK.red ? '#ff2020' : '#ffe000';
      g.fillRect(x + radius * 0.7, y - radius * 1.5, radius * 0.55, radius * 0.8);
    }
    return { x: x, y: y };
  }

  function drawBall(g, frame, trail) {
    var s = geometry.scale;
    if (trail) {
      g.fillStyle = 'rgba(255,255,255,0.35)';
      for (var k = 8; k >= 1; k--) {
        var f = frame.index - k;
        if (f < 0) continue;
        var o = f * FRAME_BYTES;
        var tx = data.getInt16(o + 8, true) / 100, ty = data.getInt16(o + 10, true) / 100;
        g.beginPath(); g.arc(px(tx), py(ty), Math.max(1.5, 0.25 * s), 0, 2 * Math.PI); g.fill();
      }
    }
    var x = px(frame.ball.x), y = py(frame.ball.y);
    g.fillStyle = COLOURS.ball;
    g.strokeStyle = '#000000';
    g.lineWidth = 1.5;
    g.beginPath(); g.arc(x, y, Math.max(4, 0.5 * s), 0, 2 * Math.PI); g.fill(); g.stroke();
    return { x: x, y: y };
  }

  var shownText = {};
  function setText(id, value) {
    if (shownText[id] === value) return;
    shownText[id] = value;
    $(id).textContent = value;
  }

  // Players are drawn larger than their 0.3 m so that numbers and
  // directions can be read.
  function playerRadius() { return Math.max(7, 1.15 * geometry.scale); }

  function draw(f) {
    var frame = readFrame(f);
    var g = ctx;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.drawImage(fieldImage, 0, 0);
    g.setTransform(geometry.ratio, 0, 0, geometry.ratio, 0, 0);
    var radius = playerRadius();
    var cones = $('cones').checked;
    var drawn = { frame: f, cycle: frame.cycle, mode: meta.modes[frame.mode] || 'unknown',
                  score: [0, 0], scale: geometry.scale, origin: [geometry.ox, geometry.oy],
                  ball: null, players: [] };
    frame.players.forEach(function (p) {
      if (!(p.marks & MARK.onField)) return;
      var at = drawPlayer(g, p, radius, cones);
      drawn.players.push({ side: p.side, unum: p.unum, x: p.x, y: p.y, body: p.body, neck: p.neck,
                           px: at.x, py: at.y, target: p.target });
    });
    var ballAt = drawBall(g, frame, $('trail').checked);
    drawn.ball = { x: frame.ball.x, y: frame.ball.y, px: ballAt.x, py: ballAt.y };

    var line = teamLine(frame);
    if (line) drawn.score = [line.score[0], line.score[1]];
    setText('team-l', teamName(line, 'l'));
    setText('team-r', teamName(line, 'r'));
    setText('goals-l', String(drawn.score[0]));
    setText('goals-r', String(drawn.score[1]));
    setText('penalties', line && line.penalties
      ? '(penalties ' + line.penalties[0] + ':' + line.penalties[2] + ')' : '');
    setText('mode', modeText(frame));
    var step = stoppageStep(f);
    setText('cycle', String(frame.cycle) + (step ? ' (+' + step + ')' : ''));
    var seconds = Math.floor(frame.cycle / 10);
    setText('clock', Math.floor(seconds / 60) + ':' + ('0' + seconds % 60).slice(-2));
    $('timeline').value = String(f);
    lastDrawn = drawn;
    lastFrame = frame;
    return drawn;
  }

  function show(f) {
    current = Math.max(0, Math.min(COUNT - 1, f));
    draw(current);
  }

  // Step 5: playback, paced by the clock so that speed means cycles per second.
  function play(on) {
    var wasPlaying = playing;
    playing = on;
    $('play').innerHTML = playing ? '&#x2016; pause' : '&#x25B6; play';
    // One clock loop at a time, or the speed would double.
    if (playing && !wasPlaying) {
      if (current >= COUNT - 1) show(0);
      carried = 0;
      lastTime = performance.now();
      requestAnimationFrame(tick);
    }
  }
  function tick(now) {
    if (!playing) return;
    var elapsed = Math.min(now - lastTime, 250);
    lastTime = now;
    carried += elapsed / 1000 * speed;
    var steps = Math.floor(carried);
    if (steps > 0) {
      carried -= steps;
      show(current + steps);
      if (current >= COUNT - 1) { play(false); return; }
    }
    requestAnimationFrame(tick);
  }
  function setSpeed(value) {
    speed = value;
    $('speed').value = String(value);
  }
  function changeSpeed(direction) {
    var i = SPEEDS.indexOf(speed);
    i = Math.max(0, Math.min(SPEEDS.length - 1, (i < 0 ? 2 : i) + direction));
    setSpeed(SPEEDS[i]);
  }
  function gotoCycle() {
    var value = parseInt($('goto').value, 10);
    if (!isNaN(value)) show(frameOfCycle(value));
  }
  function nextGoal() {
    for (var i = 0; i < meta.goals.length; i++) {
      var start = Math.max(0, meta.goals[i].frame - GOAL_LEAD);
      if (start > current) { show(start); play(true); return; }
    }
  }

  $('play').addEventListener('click', function () { play(!playing); });
  $('first').addEventListener('click', function () { show(0); });
  $('last').addEventListener('click', function () { play(false); show(COUNT - 1); });
  $('back').addEventListener('click', function () { play(false); show(current - 1); });
  $('forward').addEventListener('click', function () { play(false); show(current + 1); });
  $('speed').addEventListener('change', function () { speed = parseFloat($('speed').value); });
  $('timeline').addEventListener('input', function () { show(parseInt($('timeline').value, 10)); });
  $('go').addEventListener('click', gotoCycle);
  $('goto').addEventListener('keydown', function (e) { if (e.key === 'Enter') gotoCycle(); });
  $('cones').addEventListener('change', function () { show(current); });
  $('trail').addEventListener('change', function () { show(current); });
  document.addEventListener('keydown', function (e) {
    // Form fields keep their own keys (the timeline steps with the arrows itself).
    var field = e.target || {};
    if (field.tagName === 'SELECT' || (field.tagName === 'INPUT' && /^(number|range)$/.test(field.type))) return;
    var step = e.shiftKey ? 10 : 1;
    if (e.key === ' ') play(!playing);
    else if (e.key === 'ArrowRight') { play(false); show(current + step); }
    else if (e.key === 'ArrowLeft') { play(false); show(current - step); }
    else if (e.key === 'Home') show(0);
    else if (e.key === 'End') { play(false); show(COUNT - 1); }
    else if (e.key === '+' || e.key === '=') changeSpeed(1);
    else if (e.key === '-') changeSpeed(-1);
    else if (e.key === 'g') nextGoal();
    else return;
    e.preventDefault();
  });
  window.addEventListener('resize', function () { layout(); show(current); });

  // Details of the player under the pointer.
  canvas.addEventListener('mousemove', function (e) {
    var tip = $('tip');
    if (!lastDrawn) return;
    var box = canvas.getBoundingClientRect();
    var mx = e.clientX - box.left, my = e.clientY - box.top;
    var radius = playerRadius();
    var hit = null;
    lastFrame.players.forEach(function (p) {
      if (!(p.marks & MARK.onField)) return;
      var dx = px(p.x) - mx, dy = py(p.y) - my;
      if (dx * dx + dy * dy <= radius * radius) hit = p;
    });
    if (!hit) { tip.hidden = true; return; }
    var name = teamName(teamLine(lastFrame), hit.side);
    tip.textContent = name + ' ' + hit.unum + ((hit.marks & MARK.goalie) ? ' (goalkeeper)' : '') +
      '\nposition ' + hit.x.toFixed(2) + ', ' + hit.y.toFixed(2) +
      '\nbody ' + hit.body.toFixed(1) + '°, neck ' + hit.neck.toFixed(1) + '°' +
      '\nstamina ' + hit.stamina + ', type ' + hit.type +
      '\nview ' + (hit.highQuality ? 'high' : 'low') + ' ' + hit.viewWidth + '°';
    tip.style.left = (e.clientX - canvas.parentElement.getBoundingClientRect().left + 14) + 'px';
    tip.style.top = (e.clientY - canvas.parentElement.getBoundingClientRect().top + 14) + 'px';
    tip.hidden = false;
  });
  canvas.addEventListener('mouseleave', function () { $('tip').hidden = true; });

  // Step 6: the first picture. "cycle=A,B,C" in the query or after '#'
  // draws those cycles in turn (the last stays on screen); what was drawn
  // for each is written into #drawn, one line per object, for whoever
  // checks the page:
  //   draw FRAME CYCLE MODE SCORE_L SCORE_R SCALE ORIGIN_X ORIGIN_Y
  //   ball X Y PX PY
  //   player SIDE UNUM X Y BODY NECK PX PY [TX TY]   (players on the field
  //                                            only; TX TY: pointing target)
  // X, Y in metres as decoded, PX, PY the canvas point it was drawn at.
  function parameter(name) {
    var found = null;
    [location.search, location.hash].forEach(function (part) {
      var m = new RegExp('[?#&]' + name + '=([^&]*)').exec(part);
      if (m) found = decodeURIComponent(m[1]);
    });
    return found;
  }
  function describe(d) {
    var lines = ['draw ' + [d.frame, d.cycle, d.mode, d.score[0], d.score[1], d.scale,
                            d.origin[0], d.origin[1]].join(' '),
                 'ball ' + [d.ball.x, d.ball.y, d.ball.px, d.ball.py].join(' ')];
    d.players.forEach(function (p) {
      var fields = [p.side, p.unum, p.x, p.y, p.body, p.neck, p.px, p.py];
      if (p.target) fields.push(p.target.x, p.target.y);
      lines.push('player ' + fields.join(' '));
    });
    return lines.join('\n');
  }
  layout();
  var chosen = (parameter('cycle') || '').split(',').filter(function (v) { return v !== ''; });
  var records = [];
  chosen.forEach(function (value) {
    var cycle = parseInt(value, 10);
    if (isNaN(cycle)) return;
    show(frameOfCycle(cycle));
    records.push(describe(lastDrawn));
  });
  if (!records.length) records.push(describe(draw(current)));
  var out = $('drawn');
  out.textContent = records.join('\n');
  out.setAttribute('data-load-ms', String(Math.round(performance.now())));
  // "bench=N" draws N frames in a row and keeps the time per drawing.
  var bench = parseInt(parameter('bench') || '0', 10);
  if (bench > 0) {
    var start = performance.now(), slowest = 0;
    for (var n = 0; n < bench; n++) {
      var t0 = performance.now();
      draw((current + n) % COUNT);
      slowest = Math.max(slowest, performance.now() - t0);
    }
    out.setAttribute('data-draw-ms', ((performance.now() - start) / bench).toFixed(3));
    out.setAttribute('data-draw-max-ms', slowest.toFixed(3));
    draw(current);
  }
  // "speed=100" (cycles per second, one of the choices) and "play=1" start
  // the playback at once.
  var speedParameter = parseFloat(parameter('speed') || '');
  if (SPEEDS.indexOf(speedParameter) >= 0) setSpeed(speedParameter);
  if (parameter('play') === '1') play(true);
  window.viewer = { show: show, play: play, drawn: function () { return lastDrawn; },
                    frame: function () { return current; }, playing: function () { return playing; },
                    setSpeed: setSpeed, frameOfCycle: frameOfCycle, frameCount: COUNT };
  if (document.documentElement.getAttribute('data-viewer-state') !== 'error') {
    document.documentElement.setAttribute('data-viewer-state', 'drawn');
  }
})();
