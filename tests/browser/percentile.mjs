// The value below which FRACTION of VALUES fall (0.5: the median), as the measures print it.
export function percentile(values, fraction) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}
