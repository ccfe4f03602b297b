"""Source data and helpers for the Kelvaran content generator (standard library only)."""
