// The host's messages in the page's language. The host speaks English to its developers:
// the status bar reads each message the user can meet in French, and any other as a
// generic French sentence; the host's own words stay in the status bar's tooltip.
'use strict';

const commandKeyNames = { delete: 'Suppr', backspace: 'Retour arrière', escape: 'Échap' };

// [what the host says, what the user reads]: the host's words are matched whole, after the
// "page:LINE: " that numbers a notice.
const hostMessages = [
  [/^there is nothing to undo$/, () => 'Rien à annuler.'],
  [/^there is nothing to redo$/, () => 'Rien à rétablir.'],
  [/^the current tool ".*" is not the plug-in's: ".*" reaches nothing$/,
    () => 'L’outil en main n’agit pas sur le dessin : choisissez l’outil Ortaq ou la sélection.'],
  [/^the tool ".*" is already current; nothing happens$/, () => 'Cet outil est déjà en main.'],
  [/^nothing is selected: (\w+) does nothing$/,
    (key) => `Rien n’est sélectionné : la touche ${commandKeyNames[key] || key} ne fait rien.`],
  [/^the selection cannot move: .*; nothing moves$/,
    () => 'La sélection ne peut pas aller plus loin.'],
  [/^item -?\d+ is (hidden|disabled); nothing happens$/,
    () => 'Cette commande est inactive pour le moment.'],
  [/^entry -?\d+ is (a separator|disabled); nothing happens$/,
    () => 'Cette entrée du menu est inactive.'],
  [/^"(.*)" is not a number; the field keeps its value$/s,
    (text) => `« ${text} » n’est pas un nombre : le champ garde sa valeur.`],
  [/^the menu item "(.*)" is disabled; nothing happens$/,
    (item) => `Le menu « ${item} » est inactif pour le moment.`],
  [/^the menu item "(.*)" opens its submenu; nothing happens$/,
    (item) => `« ${item} » ouvre un sous-menu : choisissez-y une entrée.`],
  [/^the (?:alert|dialog) "(.*)" is (?:open: `.*` reaches nothing under it|over the dialog: answer it first); nothing happens$/s,
    (title) => `La fenêtre « ${title} » est ouverte : répondez-y d’abord.`],
  [/^the layer "(.*)" is locked or hidden: nothing happens$/,
    (layer) => `Le calque « ${layer} » est verrouillé ou masqué : rien ne change.`],
  [/^(?:drag|up) comes only between down and up$|^down cannot come while the button is down/,
    () => 'Le bouton de la souris a été perdu en route : cliquez à nouveau.'],
  [/^not a drawing file: /, () => 'Ce fichier n’est pas un dessin d’Ortaq : il n’est pas ouvert.'],
  [/^the host is quitting$/, () => 'L’hôte est en train de quitter.'],
];

// MESSAGE, a notice or a refusal of the host, as the user reads it.
function inFrench(message) {
  const words = message.replace(/^[^\s:]+:\d+: /, '');
  for (const [pattern, french] of hostMessages) {
    const found = pattern.exec(words);
    if (found) return french(...found.slice(1));
  }
  return 'L’hôte n’a pas effectué cette action.';
}
