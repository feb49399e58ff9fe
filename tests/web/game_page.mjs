// Asking the game in a page about its objects, through the exports the page build keeps
// for tests (purrlo_active, purrlo_object_point).

// Whether the object of that name is shown.
export const isActive = (page, name) =>
  page.evaluate((n) => Module.ccall("purrlo_active", "number", ["string"], [n]) === 1, name);

// The object's centre in CSS pixels, or null when it is not on the screen.
export const pointOf = (page, name) =>
  page.evaluate((n) => {
    const p = Module._malloc(8);
    const ok = Module.ccall("purrlo_object_point", "number", ["string", "number"], [n, p]);
    const xy = ok ? [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]] : null;
    Module._free(p);
    return xy;
  }, name);
