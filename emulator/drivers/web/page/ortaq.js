// The page of ortaq-host serve. Everything the user does becomes one scenario action line,
// sent to the host in order. The page holds the screen (the state, the view's pictures, the
// dialogs' pictures) and the host sends what changed: in the answer to each action, and to
// every open page as a server-sent event, numbered so that each page applies every change
// once and in order.
'use strict';

const $ = (id) => document.getElementById(id);

// How long each pointer move took to reach the screen, for the browser tests: from the
// event to the answer shown, and to the next frame; and the length of every answer.
const stats = { answered: [], shown: [], framed: [], bytes: [] };
window.ortaqStats = stats;

let screen = null;       // what the page shows: {state, pictures, window, recorded}
let version = null;      // the number of the screen shown; null before the first
let beepsHeard = 0;      // beeps already played
let audio = null;        // created at the first gesture, as browsers ask
let ended = false;

// ---- the requests, one at a time and in order -------------------------------------------

const queue = [];  // {line, kind, moveAt, data}
let sending = false;
// Whether every action queued has been answered and the screen is whole (the browser tests
// wait for it).
window.ortaqIdle = () => !sending && queue.length === 0 && early.size === 0;

// A word of an action line: quoted when it holds anything but plain characters.
function word(text) {
  const plain = /^[^\s"#\\]+$/.test(text);
  return plain ? text : '"' + text.replace(/\\/g, '\\\\').replace(/"/g, '\\"') + '"';
}

// Queues LINE: its text, or a function that writes it from DATA when it is sent, after the
// answers to the actions before it (where the pointer is over the view depends on their
// zoom and scroll). An action of KIND replaces one of its kind still waiting (a pointer
// move: only where the pointer is now matters), or with JOIN adds its DATA to that one's
// (a burst of wheel events is one zoom): the queue never falls behind the hand.
function act(line, { kind, moveAt, data, join } = {}) {
  if (ended) return;
  const last = queue[queue.length - 1];
  if (kind && last && last.kind === kind) {
    if (join) {
      join(last.data, data);
      return;
    }
    queue.pop();
  }
  queue.push({ line, kind, moveAt, data });
  pump();
}

async function pump() {
  // An action waits for the screen to be whole: where the pointer is, or the zoom it
  // multiplies, is read from it.
  if (sending || queue.length === 0 || early.size > 0) return;
  sending = true;
  const { line, moveAt, data, upload } = queue.shift();
  try {
    const body = typeof line === 'function' ? line(data) : line;
    const response = upload
      ? await fetch('/drawing', { method: 'POST', body: upload })
      : await fetch('/action', { method: 'POST', body });
    const text = await response.text();
    stats.bytes.push(text.length);
    const answer = JSON.parse(text);
    if (moveAt !== undefined) stats.answered.push(performance.now() - moveAt);
    if (answer.version !== undefined) receive(answer);
    say(answer.error ? [answer.error] : answer.notices || []);
    if (moveAt !== undefined) measure(moveAt);
  } catch (error) {
    tell('Pas de réponse de l’hôte : ' + error.message);
  }
  sending = false;
  pump();
}

function measure(moveAt) {
  stats.shown.push(performance.now() - moveAt);
  requestAnimationFrame(() => stats.framed.push(performance.now() - moveAt));
}

// The status bar: the host's MESSAGES in French, its own words in the tooltip.
function say(messages) {
  $('message').textContent = messages.map(inFrench).join(' · ');
  $('message').title = messages.join('\n');
}

// The status bar: the page's own TEXT.
function tell(text) {
  $('message').textContent = text;
  $('message').title = '';
}

// ---- the screen: changes received in order ------------------------------------------------

const screenParts = ['state', 'backdrop', 'overlay', 'dialog_pictures', 'window', 'recorded', 'paths'];
const early = new Map();  // changes that came before one they follow, by number
let resyncTimer = null;

// Takes a change or a whole screen from the host, by an answer or an event: each is applied
// once, in order. A change that leaves a gap waits for the ones before it, which are on
// their way; a gap that stays means one was lost, and the whole screen is asked again.
function receive(change) {
  if (change.whole) {
    if (version !== null && change.version < version) return;
    screen = null;
  } else {
    if (!screenParts.some((part) => part in change)) return;
    if (version !== null && change.version <= version) return;
    if (version === null || change.version > version + 1) {
      early.set(change.version, change);
      if (version !== null && !resyncTimer) resyncTimer = setTimeout(resync, 500);
      return;
    }
  }
  apply(change);
  for (let next; (next = early.get(version + 1));) {
    early.delete(version + 1);
    apply(next);
  }
  for (const number of early.keys()) if (number <= version) early.delete(number);
  if (early.size === 0 && resyncTimer) {
    clearTimeout(resyncTimer);
    resyncTimer = null;
    pump();
  }
}

async function resync() {
  resyncTimer = null;
  receive(await (await fetch('/screen')).json());
}

function apply(change) {
  if (change.whole) resetView();
  screen = screen || { state: {}, pictures: {}, window: null, recorded: 0 };
  version = change.version;
  if (change.backdrop !== undefined) viewParts.backdrop.innerHTML = change.backdrop;
  if (change.overlay !== undefined) viewParts.overlay.innerHTML = change.overlay;
  if (change.paths) applyPaths(change.paths);
  const dialogsChanged = change.state || change.dialog_pictures || 'window' in change;
  Object.assign(screen.state, change.state);
  for (const [name, picture] of Object.entries(change.dialog_pictures || {})) {
    if (picture === null) delete screen.pictures[name]; else screen.pictures[name] = picture;
  }
  if ('window' in change) screen.window = change.window;
  if ('recorded' in change) screen.recorded = change.recorded;
  if (change.state && change.state.view) showViewTransform(change.state.view);
  if (dialogsChanged) show();
}

function show() {
  const state = screen.state;
  showCursor(state);
  showTools(state.tools);
  showMenus(state.menus.groups);
  showEditMenu(state.history);
  showDialogs(state.dialogs, screen.pictures);
  showWindow(screen.window, state.dialogs);
  $('zoom-level').textContent = Math.round(state.view.zoom * 100) + ' %';
  $('keys').textContent = state.keys.map((k) => k.toUpperCase()).join(' + ');
  playBeeps(state.beeps);
}

// ---- the view: the backdrop, the document's paths, the overlay ---------------------------

const svgNamespace = 'http://www.w3.org/2000/svg';
let viewParts = null;            // {pictures, backdrop, art, overlay, surface}
const pathElements = new Map();  // the paths' pictures by key

function svgElement(name, attributes = {}) {
  const element = document.createElementNS(svgNamespace, name);
  for (const [attribute, value] of Object.entries(attributes)) element.setAttribute(attribute, value);
  return element;
}

// Two pictures, one over the other, each drawn by the browser apart: the document's (the
// backdrop and the paths), which a pointer move seldom changes, and the overlay's, which
// most do. So a move over 10,000 figures draws the annotations again, not the figures.
function resetView() {
  const drawing = svgElement('svg', { class: 'document' });
  const over = svgElement('svg', { class: 'overlay' });
  viewParts = {
    pictures: [drawing, over],
    backdrop: svgElement('g', { class: 'backdrop' }),
    art: svgElement('g', { class: 'art', fill: 'none' }),
    overlay: svgElement('g'),
  };
  drawing.append(viewParts.backdrop, viewParts.art);
  over.append(viewParts.overlay);
  // The pointer's own element, over the pictures, holds the cursor: a cursor set on an
  // element its 10,000 paths are in would have their style worked out again at each change.
  viewParts.surface = document.createElement('div');
  viewParts.surface.className = 'surface';
  pathElements.clear();
  $('artboard').replaceChildren(drawing, over, viewParts.surface);
}

// The paths are drawn in artwork points: a zoom or a scroll moves them all at once.
function showViewTransform({ zoom, origin, size }) {
  const [width, height] = size;
  for (const picture of viewParts.pictures) {
    picture.setAttribute('width', width);
    picture.setAttribute('height', height);
    picture.setAttribute('viewBox', `0 0 ${width} ${height}`);
  }
  viewParts.art.setAttribute('transform',
                        `matrix(${zoom} 0 0 ${-zoom} ${-origin[0] * zoom} ${origin[1] * zoom})`);
  // A path's stroke is a point wide, never thinner than a pixel; a guide's a pixel.
  viewParts.art.style.setProperty('--path-width', Math.max(1, zoom) + 'px');
}

// Replaces REMOVE paths from AT with those of INSERT, after drawing again those CONTENT holds.
function applyPaths({ at, remove, insert, content }) {
  for (const [key, [data, guide]] of Object.entries(content)) {
    let path = pathElements.get(key);
    if (!path) {
      path = svgElement('path', { 'vector-effect': 'non-scaling-stroke' });
      path.dataset.key = key;
      pathElements.set(key, path);
    }
    path.setAttribute('d', data);
    path.setAttribute('stroke', guide ? '#00bfff' : '#000000');
    path.classList.toggle('guide', guide);
  }
  const group = viewParts.art;
  const removed = [];
  for (let k = 0; k < remove; ++k) {
    const path = group.children[at];
    removed.push(path);
    path.remove();
  }
  const inserted = document.createDocumentFragment();
  for (const key of insert) inserted.append(pathElements.get(String(key)));
  group.insertBefore(inserted, group.children[at] || null);
  for (const path of removed) if (!path.isConnected) pathElements.delete(path.dataset.key);
}

function pluginToolInHand(state) {
  const current = state.tools.find((t) => t.current);
  return current && current.owner === 'plug-in';
}

// The cursor the plug-in set is the pointer itself over the artboard.
function showCursor(state) {
  const style = viewParts.surface.style;
  if (state.cursor !== null && state.cursor_hot_spot && pluginToolInHand(state)) {
    const [x, y] = state.cursor_hot_spot;
    style.cursor = `url(/cursor/${state.cursor}) ${x} ${y}, crosshair`;
  } else {
    style.cursor = 'default';
  }
}

const hostToolGlyphs = { 'Adobe Selection Tool': '➚', 'Adobe Pen Tool': '✒' };

function showTools(tools) {
  const box = $('toolbox');
  const key = JSON.stringify(tools);
  if (box.dataset.key === key) return;
  box.dataset.key = key;
  box.replaceChildren(...tools.map((tool) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'tool' + (tool.current ? ' current' : '');
    button.title = tool.tip || tool.name;
    button.dataset.tool = tool.name;
    if (tool.icon !== null) {
      const img = document.createElement('img');
      img.src = `/icon/${tool.icon}`;
      img.alt = tool.name;
      if (tool.rollover_icon !== null) {
        button.addEventListener('mouseenter', () => { img.src = `/icon/${tool.rollover_icon}`; });
        button.addEventListener('mouseleave', () => { img.src = `/icon/${tool.icon}`; });
      }
      button.append(img);
    } else {
      button.textContent = hostToolGlyphs[tool.name] || tool.name.slice(0, 1);
    }
    button.addEventListener('click', () => act('select-tool ' + word(tool.name)));
    return button;
  }));
}

// The host's group names, as its menu bar reads them.
const groupTitles = { 'About': 'Aide', 'Tool Palettes': 'Fenêtre' };

function menuList(group, groups) {
  const list = document.createElement('div');
  list.className = 'menu-list';
  for (const item of group.items) {
    const entry = document.createElement('div');
    entry.className = 'entry';
    entry.textContent = item.text;
    entry.classList.toggle('disabled', !item.enabled);
    entry.classList.toggle('checked', item.checked);
    const sub = item.submenu && groups.find((g) => g.name === item.submenu);
    if (sub) {
      entry.classList.add('has-submenu');
      entry.append(menuList(sub, groups));
    } else {
      entry.addEventListener('click', (event) => {
        event.stopPropagation();
        closeMenus();
        act('menu ' + word(item.text));
      });
    }
    list.append(entry);
  }
  return list;
}

function showMenus(groups) {
  const bar = $('menus');
  const key = JSON.stringify(groups);
  if (bar.dataset.key === key) return;
  bar.dataset.key = key;
  const submenus = new Set(groups.flatMap((g) => g.items.map((i) => i.submenu)));
  bar.replaceChildren(...groups.filter((g) => !submenus.has(g.name)).map((group) => {
    const menu = document.createElement('div');
    menu.className = 'menu';
    const title = document.createElement('span');
    title.className = 'title';
    title.textContent = groupTitles[group.name] || group.name;
    title.addEventListener('click', (event) => {
      event.stopPropagation();
      const open = menu.classList.contains('open');
      closeMenus();
      menu.classList.toggle('open', !open);
    });
    menu.append(title, menuList(group, groups));
    return menu;
  }));
}

// The host's own Edit menu: each entry enabled only when there is a step for it.
function showEditMenu(history) {
  $('undo').classList.toggle('disabled', history.undo === 0);
  $('redo').classList.toggle('disabled', history.redo === 0);
}

// The host's own menus (Fichier, Édition) open and close as the plug-in's do.
function listenToTheHostMenus() {
  for (const menu of document.querySelectorAll('.host-menu')) {
    menu.querySelector('.title').addEventListener('click', (event) => {
      event.stopPropagation();
      const open = menu.classList.contains('open');
      closeMenus();
      menu.classList.toggle('open', !open);
    });
  }
  for (const command of ['undo', 'redo']) {
    $(command).addEventListener('click', (event) => {
      event.stopPropagation();
      closeMenus();
      if (!$(command).classList.contains('disabled')) act(command);
    });
  }
}

// Closes the menus open; says whether there was one.
function closeMenus() {
  const open = document.querySelectorAll('.open');
  open.forEach((m) => m.classList.remove('open'));
  return open.length > 0;
}

// Puts LIST, a menu opened from ANCHOR (a rectangle of the window), under it and aligned
// on its right; above it when only there it fits; always inside the window.
function placeMenu(list, anchor) {
  const { width, height } = list.getBoundingClientRect();
  const fitsBelow = anchor.bottom + height <= window.innerHeight;
  const top = fitsBelow || anchor.top < height ? anchor.bottom : anchor.top - height;
  list.style.left = within(anchor.right - width, 0, window.innerWidth - width) + 'px';
  list.style.top = within(top, 0, window.innerHeight - height) + 'px';
}

// VALUE kept between LOW and HIGH, LOW winning when there is no room.
function within(value, low, high) {
  return Math.max(low, Math.min(value, high));
}

// ---- dialogs: the panel and the modal dialog on screen ----------------------------------

const pointsPer = { mm: 72 / 25.4, cm: 72 / 2.54, in: 72, pt: 1 };

// A spin step on field ITEM: its value moved by STEP points, as text in its unit.
function steppedText(item, step) {
  const perUnit = item.unit ? pointsPer[item.unit] : 1;
  let value = item.value + step;
  if (item.min !== null) value = Math.max(item.min, value);
  if (item.max !== null) value = Math.min(item.max, value);
  return (value / perUnit).toFixed(item.precision || 0);
}

function place(element, rect) {
  const [left, top, right, bottom] = rect;
  Object.assign(element.style, {
    left: left + 'px', top: top + 'px',
    width: (right - left) + 'px', height: (bottom - top) + 'px',
  });
}

const pushButtonTypes = ['ADM Text Push Button Type', 'ADM Picture Push Button Type'];

// The control the user works over ITEM, or nothing for an item that only shows.
function control(item, where, dialogName) {
  const type = item.type;
  if (type === 'ADM Spin Edit Type') return field(item, where, dialogName);
  if (type === 'ADM Popup List Type') return popup(item, where);
  if (type === 'ADM Slider Type') return slider(item, where);
  if (type === 'ADM Text Static Type' || type === 'ADM Text Static Multi Line Type') return null;
  const hit = document.createElement('button');
  hit.type = 'button';
  hit.className = 'control hit';
  hit.title = item.tip || '';
  // A push button of the panel is tracked: its procedure sees SHIFT, held or not. A modal
  // dialog's buttons are clicked.
  const pushed = where === 'panel' && pushButtonTypes.includes(type);
  hit.addEventListener('click', (event) => {
    const shift = pushed && event.shiftKey && !screen.state.keys.includes('shift');
    act(`${where} ${pushed ? 'press' : 'click'} ${item.id}` + (shift ? ' shift' : ''));
  });
  return hit;
}

// ITEM as the last answer has it: a key pressed before the field was drawn again steps
// from the value the host holds now.
function latest(dialogName, item) {
  const dialog = screen.state.dialogs.find((d) => d.name === dialogName);
  return (dialog && dialog.items.find((i) => i.id === item.id && i.type === item.type)) || item;
}

function field(item, where, dialogName) {
  const input = document.createElement('input');
  input.className = 'control';
  input.value = item.text;
  input.title = item.tip || '';
  input.dataset.value = item.text;
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      act(`${where} type ${item.id} ${word(input.value)}`);
      // Sent: the field shows the host's reading of it from the next answer on.
      input.dataset.value = input.value;
      input.select();
    } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      const now = latest(dialogName, item);
      const step = event.shiftKey ? now.large_step : now.small_step;
      const text = steppedText(now, event.key === 'ArrowUp' ? step : -step);
      input.value = text;
      input.dataset.value = text;
      act(`${where} type ${item.id} ${word(text)}`);
    } else if (event.key === 'Escape') {
      input.value = input.dataset.value;
    }
  });
  return input;
}

function popup(item, where) {
  const select = document.createElement('select');
  select.className = 'control';
  select.title = item.tip || '';
  (item.entries || []).forEach((entry, index) => {
    const option = new Option(entry.separator ? '──────' : entry.text, index);
    option.disabled = entry.separator || !entry.enabled;
    option.selected = entry.selected;
    select.append(option);
  });
  select.addEventListener('change', () => act(`${where} choose ${item.id} ${select.value}`));
  return select;
}

function slider(item, where) {
  const range = document.createElement('input');
  range.type = 'range';
  range.className = 'control';
  range.min = item.min ?? 0;
  range.max = item.max ?? 100;
  range.step = 'any';
  range.value = item.value;
  range.addEventListener('input', () => act(`${where} slide ${item.id} ${range.value}`));
  return range;
}

// The flyout menu of the panel's title bar (item -5), TITLEHEIGHT pixels high.
function flyout(item, titleHeight) {
  const holder = document.createElement('span');
  holder.className = 'flyout';
  holder.style.height = titleHeight + 'px';
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = '☰';
  button.title = 'Menu du panneau';
  const list = document.createElement('div');
  button.addEventListener('click', (event) => {
    event.stopPropagation();
    const open = holder.classList.contains('open');
    closeMenus();
    holder.classList.toggle('open', !open);
    if (!open) placeMenu(list, button.getBoundingClientRect());
  });
  list.className = 'menu-list';
  (item.entries || []).forEach((entry, index) => {
    const row = document.createElement('div');
    if (entry.separator) {
      row.className = 'separator';
    } else {
      row.className = 'entry';
      row.textContent = entry.text;
      row.classList.toggle('disabled', !entry.enabled);
      row.classList.toggle('checked', entry.checked);
      row.addEventListener('click', (event) => {
        event.stopPropagation();
        closeMenus();
        act(`panel menu ${index}`);
      });
    }
    list.append(row);
  });
  holder.append(button, list);
  return holder;
}

// The dialog's window: its picture (title bar included), and a control over each item the
// user works, placed in the dialog's own pixels below that title bar.
function dialogWindow(dialog, picture, where) {
  const box = document.createElement('div');
  box.className = 'dialog ' + dialog.kind;
  box.dataset.dialog = dialog.name;
  box.innerHTML = picture;
  const svg = box.querySelector('svg');
  const [left, top, right, bottom] = dialog.rect;
  const titleHeight = svg ? svg.height.baseVal.value - (bottom - top) : 0;
  box.dataset.titleHeight = titleHeight;
  box.style.width = (right - left) + 'px';
  const menu = dialog.items.find((i) => i.id === -5);
  if (menu) box.append(flyout(menu, titleHeight));
  for (const item of dialog.items) {
    if (!item.shown || item.id === -5 || item.rect[0] >= right - left) continue;
    const element = control(item, where, dialog.name);
    if (!element) continue;
    element.dataset.item = item.id;
    element.disabled = !item.enabled;
    const [l, t, r, b] = item.rect;
    place(element, [l, t + titleHeight, r, b + titleHeight]);
    box.append(element);
  }
  return box;
}

// Redraws a dialog's window unless the user is typing in it: the field keeps its caret
// until Return sends it.
function putDialog(holder, dialog, picture, where) {
  const existing = holder.querySelector(`.dialog[data-dialog="${CSS.escape(dialog.name)}"]`);
  // Most pointer moves change nothing in the panel: it is drawn again only when it changed.
  const key = picture + JSON.stringify(dialog);
  if (existing && existing.ortaqKey === key) return existing;
  const typing = existing && existing.contains(document.activeElement) &&
                 document.activeElement.tagName === 'INPUT' &&
                 document.activeElement.value !== document.activeElement.dataset.value;
  if (typing) return existing;
  const fresh = dialogWindow(dialog, picture, where);
  const focused = existing && existing.contains(document.activeElement) &&
                  document.activeElement.dataset.item;
  fresh.ortaqKey = key;
  if (existing) existing.replaceWith(fresh); else holder.append(fresh);
  if (focused) {
    const again = fresh.querySelector(`[data-item="${focused}"]`);
    if (again) again.focus();
  }
  return fresh;
}

function pictureOf(pictures, name) {
  return pictures[name] || '';
}

function showDialogs(dialogs, pictures) {
  const holder = $('panels');
  const floating = dialogs.filter((d) => d.kind === 'floating' && d.visible);
  for (const old of holder.querySelectorAll('.dialog')) {
    if (!floating.some((d) => d.name === old.dataset.dialog)) old.remove();
  }
  for (const dialog of floating) {
    floatPanel(putDialog(holder, dialog, pictureOf(pictures, dialog.name), 'panel'));
  }
}

// ---- the floating panels: moved by their title bar, folded to it -------------------------

// Where the user put each panel, by name, in pixels of the workspace, and whether it is
// folded to its title bar; kept by the browser, so that a reload or the next session finds
// the panels where they were, as a desktop host keeps its palettes. A panel never placed
// opens at the right edge, folded when it would hide much of a small window.
const panelPlacesKey = 'ortaq.panelPlaces';
const panelPlaces = storedPanelPlaces();
let panelDrag = null;  // while a title bar is dragged: {name, dx, dy}

// The places kept; none when nothing is kept or what is kept cannot be read.
function storedPanelPlaces() {
  try {
    const kept = JSON.parse(localStorage.getItem(panelPlacesKey) || '[]');
    return new Map(kept.filter(([name, place]) => typeof name === 'string' && soundPlace(place)));
  } catch {
    return new Map();
  }
}

// A place as this page writes it: folded or not, and a position in numbers, or none yet.
function soundPlace(place) {
  const coordinate = (value) => value === undefined || Number.isFinite(value);
  return typeof place?.collapsed === 'boolean' && coordinate(place.left) && coordinate(place.top);
}

function keepPanelPlaces() {
  try {
    localStorage.setItem(panelPlacesKey, JSON.stringify([...panelPlaces]));
  } catch {
    // A browser that keeps nothing (private mode, storage full): the places last this page.
  }
}

function titleHeightOf(box) {
  return Number(box.dataset.titleHeight);
}

// BOX, a panel's window just put on screen: placed where its panel was, and listening for
// the drags and clicks of its title bar.
function floatPanel(box) {
  if (box.ortaqFloating) return;
  box.ortaqFloating = true;
  const name = box.dataset.dialog;
  if (!panelPlaces.has(name)) {
    const workspace = $('panels').getBoundingClientRect();
    panelPlaces.set(name, { collapsed: box.offsetHeight > 0.4 * workspace.height });
  }
  const fold = document.createElement('button');
  fold.type = 'button';
  fold.className = 'fold';
  fold.style.height = titleHeightOf(box) + 'px';
  fold.style.right = (box.querySelector('.flyout')?.offsetWidth ?? 0) + 'px';
  fold.addEventListener('click', () => foldPanel(name));
  box.append(fold);
  box.addEventListener('dblclick', (event) => {
    if (onTitleBar(box, event)) foldPanel(name);
  });
  box.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !onTitleBar(box, event)) return;
    const { left, top } = box.getBoundingClientRect();
    panelDrag = { name, dx: event.clientX - left, dy: event.clientY - top };
    event.preventDefault();
  });
  placePanel(box);
}

// Whether EVENT is on the title bar of BOX, not on one of its buttons.
function onTitleBar(box, event) {
  return event.clientY - box.getBoundingClientRect().top < titleHeightOf(box) &&
         !event.target.closest('button, .menu-list');
}

function foldPanel(name) {
  const place = panelPlaces.get(name);
  place.collapsed = !place.collapsed;
  placePanel(panelNamed(name));
  keepPanelPlaces();
}

function panelNamed(name) {
  return $('panels').querySelector(`.dialog[data-dialog="${CSS.escape(name)}"]`);
}

// Puts BOX where its panel is, kept inside the workspace (its title bar first), which is
// where the panel is from then on.
function placePanel(box) {
  if (!box) return;
  const place = panelPlaces.get(box.dataset.dialog);
  box.classList.toggle('collapsed', place.collapsed);
  box.style.height = place.collapsed ? titleHeightOf(box) + 'px' : '';
  box.querySelector('.fold').title = place.collapsed ? 'Déplier le panneau' : 'Replier le panneau';
  if (place.left === undefined) return;
  const room = $('panels').getBoundingClientRect();
  place.left = within(place.left, 0, room.width - box.offsetWidth);
  place.top = within(place.top, 0, room.height - box.offsetHeight);
  Object.assign(box.style, { right: 'auto', left: place.left + 'px', top: place.top + 'px' });
}

function listenToThePanels() {
  window.addEventListener('mousemove', (event) => {
    if (!panelDrag) return;
    const room = $('panels').getBoundingClientRect();
    Object.assign(panelPlaces.get(panelDrag.name), {
      left: event.clientX - panelDrag.dx - room.left,
      top: event.clientY - panelDrag.dy - room.top,
    });
    placePanel(panelNamed(panelDrag.name));
  });
  window.addEventListener('mouseup', () => {
    if (!panelDrag) return;
    panelDrag = null;
    keepPanelPlaces();
  });
  window.addEventListener('resize', () => $('panels').querySelectorAll('.dialog').forEach(placePanel));
}

// The modal window on top: an alert, or the modal dialog on screen.
function showWindow(window_, dialogs) {
  const layer = $('modal-layer');
  if (!window_) {
    layer.hidden = true;
    layer.replaceChildren();
    return;
  }
  layer.hidden = false;
  if (window_.kind === 'alert') {
    const box = document.createElement('div');
    box.className = 'alert';
    const text = document.createElement('p');
    text.textContent = window_.title;
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => act('alert ok'));
    buttons.append(ok);
    box.append(text, buttons);
    layer.replaceChildren(box);
    ok.focus();
    return;
  }
  const modal = dialogs.filter((d) => d.kind === 'modal').pop();
  if (!modal) return;
  for (const other of layer.children) {
    if (other.dataset.dialog !== modal.name) other.remove();
  }
  putDialog(layer, modal, pictureOf(screen.pictures, modal.name), 'dialog');
}

// ---- the beeps -----------------------------------------------------------------------------

function playBeeps(beeps) {
  for (; beepsHeard < beeps.length; ++beepsHeard) {
    const [hertz, milliseconds] = beeps[beepsHeard];
    if (!audio) continue;
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    volume.gain.value = 0.1;
    tone.frequency.value = Math.min(Math.max(hertz, 37), 20000);
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + Math.min(milliseconds, 2000) / 1000);
  }
}

// ---- the artboard: the view's window, the mouse in artwork points ----------------------

let buttonDown = false;
let spaceHeld = false;  // Space and a drag pan the view
let panFrom = null;     // while panning: where the pointer was, in page pixels

// Where the pointer is in the view's window, in pixels from its top-left corner.
function viewPixel(event) {
  const box = $('artboard').getBoundingClientRect();
  return { h: event.clientX - box.left, v: event.clientY - box.top };
}

// The artwork point at PIXEL of the view as the last answer shows it.
function artworkAt({ h, v }) {
  const view = screen.state.view;
  const x = view.origin[0] + h / view.zoom;
  const y = view.origin[1] - v / view.zoom;
  return `${+x.toFixed(2)} ${+y.toFixed(2)}`;
}

// VERB at the artwork point under the pointer once the actions before it are done.
function pointerAction(verb, event, options = {}) {
  const pixel = viewPixel(event);
  act(() => verb + ' ' + artworkAt(pixel), options);
}

const clampedZoom = (zoom) => Math.min(64, Math.max(1 / 32, zoom));

// Zooms by FACTOR keeping the artwork point under PIXEL where it is.
function zoomAt(factor, pixel) {
  const h = Math.round(pixel.h), v = Math.round(pixel.v);
  act((d) => `zoom ${+clampedZoom(screen.state.view.zoom * d.factor).toFixed(5)} at ${d.h} ${d.v}`, {
    kind: 'zoom',
    data: { factor, h, v },
    join: (into, more) => Object.assign(into, more, { factor: into.factor * more.factor }),
  });
}

// Scrolls the view by (H, V) pixels: what showed there comes to the top-left corner.
function scrollBy(h, v) {
  act((d) => `scroll ${Math.round(d.h)} ${Math.round(d.v)}`, {
    kind: 'scroll',
    data: { h, v },
    join: (into, more) => { into.h += more.h; into.v += more.v; },
  });
}

// The wheel scrolls (SHIFT: sideways); with Ctrl, or a pinch, which the browser sends as a
// wheel with Ctrl, it zooms at the pointer.
function wheel(event) {
  event.preventDefault();
  if (!screen) return;
  const unit = event.deltaMode === 1 ? 16 : event.deltaMode === 2 ? $('artboard').clientHeight : 1;
  const dx = event.deltaX * unit, dy = event.deltaY * unit;
  if (event.ctrlKey) zoomAt(2 ** (-dy / 250), viewPixel(event));
  else if (event.shiftKey && dx === 0) scrollBy(dy, 0);
  else scrollBy(dx, dy);
}

function pan(event) {
  scrollBy(panFrom.x - event.clientX, panFrom.y - event.clientY);
  panFrom = { x: event.clientX, y: event.clientY };
}

// The pointer's moves as they come (pointerrawupdate, where the browser has it), not held
// back to the next frame as mousemove is: the host hears of a move up to a frame sooner.
const pointerMoveEvent = 'onpointerrawupdate' in window ? 'pointerrawupdate' : 'mousemove';

function listenToTheArtboard() {
  const board = $('artboard');
  board.addEventListener(pointerMoveEvent, (event) => {
    // A panel dragged by its title bar passes over the artboard without the tool hearing it.
    if (!screen || panFrom || panelDrag) return;
    $('pointer').textContent = artworkAt(viewPixel(event)).replace(' ', ' ; ') + ' pt';
    pointerAction(buttonDown ? 'drag' : 'move', event,
                  { kind: buttonDown ? 'drag' : 'move', moveAt: event.timeStamp });
  });
  board.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !screen) return;
    if (spaceHeld) {
      panFrom = { x: event.clientX, y: event.clientY };
    } else {
      buttonDown = true;
      pointerAction('down', event);
    }
    // Once the point is read, and moving nothing: the keys go to the artboard.
    board.focus({ preventScroll: true });
  });
  window.addEventListener('mousemove', (event) => { if (panFrom) pan(event); });
  window.addEventListener('mouseup', (event) => {
    if (event.button !== 0) return;
    if (panFrom) {
      pan(event);
      panFrom = null;
    } else if (buttonDown) {
      buttonDown = false;
      pointerAction('up', event);
    }
  });
  board.addEventListener('wheel', wheel, { passive: false });
}

// The artboard's real size is the view's window: told to the host when the page opens and
// whenever it changes.
let windowSize = '';

function sendViewSize() {
  const board = $('artboard');
  const size = `${Math.max(1, board.clientWidth)} ${Math.max(1, board.clientHeight)}`;
  if (!screen || size === windowSize) return;
  windowSize = size;
  act('view-size ' + size, { kind: 'view-size' });
}

// ---- the keyboard: ALT and SHIFT are held and let go as the real keys are; Delete,
// Backspace and Escape act on the host's selection, unless a field of the panel has them,
// a menu is open (Escape closes it) or a window is on top (Escape answers it); Return on
// the artboard gives the tool's options ---

const heldKeys = new Set();
const pressedKeyName = { Delete: 'delete', Backspace: 'backspace', Escape: 'escape' };

function typingInAField(event) {
  const target = event.target;
  return target instanceof HTMLElement && (target.isContentEditable ||
    ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName));
}

// Return on the artboard (or on nothing) gives the current tool's options, as in the host;
// a control keeps its own Return.
function optionsCommand(event) {
  const onTheArtboard = event.target === $('artboard') || event.target === document.body;
  return event.key === 'Enter' && onTheArtboard && !screen?.window ? 'options' : null;
}

// Escape answers the window on top as its cancel button would: an alert's OK, a modal
// dialog's cancel button, or its default one when it has no cancel (the About box).
function dismissCommand(event) {
  if (event.key !== 'Escape' || !screen?.window) return null;
  if (screen.window.kind === 'alert') return 'alert ok';
  const modal = screen.state.dialogs.filter((d) => d.kind === 'modal').pop();
  const isButton = (id) => modal.items.some((i) => i.id === id && pushButtonTypes.includes(i.type));
  const button = modal && [2, 1].find(isButton);
  return button ? `dialog click ${button}` : null;
}

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, except in a field, whose text has its own.
function editCommand(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || typingInAField(event)) return null;
  const key = event.key.toLowerCase();
  if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
  if (key === 'y' && !event.shiftKey) return 'redo';
  return null;
}

// Space held over anything but a control: the next drag on the artboard pans.
function holdSpace(event, held) {
  if (event.code !== 'Space' || /^(INPUT|SELECT|BUTTON|TEXTAREA)$/.test(event.target.tagName)) return;
  event.preventDefault();
  spaceHeld = held;
  $('artboard').classList.toggle('panning', held);
}

function listenToTheKeys() {
  const keyName = { Alt: 'alt', Shift: 'shift' };
  window.addEventListener('keydown', (event) => {
    holdSpace(event, true);
    // Escape closes an open menu, and does only that.
    if (event.key === 'Escape' && closeMenus()) return;
    const command = editCommand(event) || optionsCommand(event) || dismissCommand(event);
    if (command) {
      event.preventDefault();
      act(command);
      return;
    }
    const pressed = pressedKeyName[event.key];
    if (pressed && !typingInAField(event)) {
      // Backspace would otherwise take the browser back a page.
      event.preventDefault();
      act('key ' + pressed);
      return;
    }
    const key = keyName[event.key];
    if (!key) return;
    if (key === 'alt') event.preventDefault();
    if (event.repeat || heldKeys.has(key)) return;
    heldKeys.add(key);
    act('hold ' + key);
  });
  window.addEventListener('keyup', (event) => {
    holdSpace(event, false);
    const key = keyName[event.key];
    if (!key || !heldKeys.delete(key)) return;
    act('release ' + key);
  });
  // Keys let go while the page was not looking are let go for the host too.
  window.addEventListener('blur', () => {
    for (const key of heldKeys) act('release ' + key);
    heldKeys.clear();
    spaceHeld = false;
    $('artboard').classList.remove('panning');
  });
}

// ---- the rest of the window ----------------------------------------------------------------

// The zoom buttons zoom at the window's centre.
function zoomBy(factor) {
  const board = $('artboard');
  zoomAt(factor, { h: board.clientWidth / 2, v: board.clientHeight / 2 });
}

// Sends the drawing file the user picked; the host keeps it and opens it as the recorded
// action `open`. Queued with the other actions, so that it lands where the user chose it.
function openDrawing(input) {
  const file = input.files[0];
  input.value = '';
  if (!file) return;
  if (file.size > 16 * 1024 * 1024) {
    tell('Le dessin dépasse 16 Mo : il n’est pas ouvert.');
    return;
  }
  queue.push({ upload: file });
  pump();
}

async function quit() {
  if (ended) return;
  if (screen && screen.state.history.modified &&
      !window.confirm('Le dessin a été modifié depuis son dernier enregistrement. ' +
                      'Quitter sans l’enregistrer ?')) return;
  await fetch('/quit', { method: 'POST' });
  ended = true;
  $('ended').hidden = false;
}

// The host's events: every change of the screen, whoever made it. Resolves once they flow
// (or after a while without them: the page still sees what its own actions change).
function listenToTheHost() {
  const events = new EventSource('/events');
  let opened = false;
  events.addEventListener('message', (event) => receive(JSON.parse(event.data)));
  return new Promise((resolve) => {
    setTimeout(resolve, 2000);
    events.addEventListener('open', () => {
      // Events missed while the stream was down: the whole screen again.
      if (opened) resync();
      opened = true;
      resolve();
    });
  });
}

async function begin() {
  document.addEventListener('click', () => {
    closeMenus();
    if (!audio) audio = new AudioContext();
  });
  listenToTheArtboard();
  listenToTheKeys();
  listenToTheHostMenus();
  listenToThePanels();
  $('zoom-in').addEventListener('click', () => zoomBy(2));
  $('zoom-out').addEventListener('click', () => zoomBy(0.5));
  $('zoom-fit').addEventListener('click', () => act('zoom fit'));
  $('quit').addEventListener('click', quit);
  $('drawing-file').addEventListener('change', (event) => openDrawing(event.target));
  await listenToTheHost();
  // The host lets go of what a page it no longer has held (this one, reloaded mid-drag).
  receive(await (await fetch('/page', { method: 'POST' })).json());
  // A host just launched starts its plug-in, as the application does at launch.
  if (screen.recorded === 0 && !screen.state.plugin.started) act('start');
  windowSize = screen.state.view.size.join(' ');
  sendViewSize();
  new ResizeObserver(sendViewSize).observe($('artboard'));
}

begin();
