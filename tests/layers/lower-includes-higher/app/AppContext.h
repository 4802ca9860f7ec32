/*
 * Names AppContext for includers without giving its definition.
 */
#pragma once
class AppContext;
