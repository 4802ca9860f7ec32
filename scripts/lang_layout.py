"""Units beside fields: the print-dot unit of the dot ranges and of the length fields of
models that take plain dots, and the printed length's unit on the printer panel.
Order of each list: zh-CN, zh-TW, en, es, fr, ja, pt-BR, ru."""

LAYOUT_TEXTS = {
    # the unit of the printed length beside the printer information
    "lblPrintLengthUnit": ["米", "公尺", "m", "m", "m", "m", "m", "м"],
    "Lang_Unit_Dot": ["点", "點", "dot", "puntos", "points", "ドット", "pontos", "точек"],
}
