"""Texts of the command line's failure report: the closing line that names the port an
operation failed on.
Order of each list: zh-CN, zh-TW, en, es, fr, ja, pt-BR, ru."""

FAULT_TEXTS = {
    "Cli_Err_PortFailed": ["端口 %1 上的操作未完成。", "連接埠 %1 上的操作未完成。",
                       "The operation on port %1 did not complete.",
                       "La operación en el puerto %1 no se completó.",
                       "L'opération sur le port %1 n'a pas abouti.",
                       "ポート %1 での操作は完了しませんでした。",
                       "A operação na porta %1 não foi concluída.",
                       "Операция на порту %1 не завершена."],
}
